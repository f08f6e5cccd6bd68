# cmake --install: the headers, both libraries, a CMake package and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/vorn)

# Otherwise the compiler may answer in the library's place.
target_compile_options(vorn INTERFACE $<$<COMPILE_LANGUAGE:C,CXX>:-fno-builtin>)

install(DIRECTORY include/ TYPE INCLUDE)
install(TARGETS vorn kolrt EXPORT vorn INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT vorn NAMESPACE vorn:: FILE vornConfig.cmake DESTINATION ${package_directory})

write_basic_package_version_file(vornConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vornConfigVersion.cmake DESTINATION ${package_directory})

# The file finds the prefix from its own place, so the prefix can be chosen when installing.
file(RELATIVE_PATH up_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(cmake/vorn.pc.in vorn.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vorn.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
