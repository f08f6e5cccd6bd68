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

# The prefix can be chosen when installing (cmake --install --prefix), so the file is written then,
# from a template that keeps its place.
set(pc_prefix @pc_prefix@)
configure_file(cmake/vorn.pc.in vorn.pc.in @ONLY)
install(CODE "
  get_filename_component(pc_prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  set(pc_file \"\$ENV{DESTDIR}\${pc_prefix}/${CMAKE_INSTALL_LIBDIR}/pkgconfig/vorn.pc\")
  message(STATUS \"Installing: \${pc_file}\")
  configure_file(${PROJECT_BINARY_DIR}/vorn.pc.in \"\${pc_file}\" @ONLY)
")
