! x**n as gfortran compiles it for a double or double complex x and an integer n known only at run
! time, inline or through its own runtime, under the C signatures of libvorn's power helpers, so
! that the benchmark can time both through the same calls.
module gfortran_powers
  use, intrinsic :: iso_c_binding
  implicit none

contains

  ! By value
  real(c_double) function real_int32(x, n) bind(C, name="gfortran_real_int32")
    real(c_double), value :: x
    integer(c_int32_t), value :: n
    real_int32 = x**n
  end function

  real(c_double) function real_int64(x, n) bind(C, name="gfortran_real_int64")
    real(c_double), value :: x
    integer(c_int64_t), value :: n
    real_int64 = x**n
  end function

  complex(c_double_complex) function complex_int32(z, n) bind(C, name="gfortran_complex_int32")
    complex(c_double_complex), value :: z
    integer(c_int32_t), value :: n
    complex_int32 = z**n
  end function

  complex(c_double_complex) function complex_int64(z, n) bind(C, name="gfortran_complex_int64")
    complex(c_double_complex), value :: z
    integer(c_int64_t), value :: n
    complex_int64 = z**n
  end function

  ! Through a result pointer
  subroutine complex_int32_to(result, z, n) bind(C, name="gfortran_complex_int32_to")
    complex(c_double_complex), intent(out) :: result
    complex(c_double_complex), intent(in) :: z
    integer(c_int32_t), value :: n
    result = z**n
  end subroutine

  subroutine complex_int64_to(result, z, n) bind(C, name="gfortran_complex_int64_to")
    complex(c_double_complex), intent(out) :: result
    complex(c_double_complex), intent(in) :: z
    integer(c_int64_t), value :: n
    result = z**n
  end subroutine

end module
