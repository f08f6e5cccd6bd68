! Calls libvorn's power helpers in each of their calling forms, and its exp, log and complex
! functions through Fortran's own intrinsics. gfortran never calls the helpers for ** itself, so
! their interfaces are declared here.
program powers
  use, intrinsic :: iso_c_binding
  implicit none

  interface
    ! By value
    integer(c_int32_t) function powi4i4(b, n) bind(C, name="__powi4i4")
      import :: c_int32_t
      integer(c_int32_t), value :: b, n
    end function
    real(c_double) function powr8i4(x, n) bind(C, name="__powr8i4")
      import :: c_double, c_int32_t
      real(c_double), value :: x
      integer(c_int32_t), value :: n
    end function
    complex(c_double_complex) function powc16i4(z, n) bind(C, name="__powc16i4")
      import :: c_double_complex, c_int32_t
      complex(c_double_complex), value :: z
      integer(c_int32_t), value :: n
    end function
    complex(c_double_complex) function pow_zz_val(a, b) bind(C, name="__libm_pow_zz_val")
      import :: c_double_complex
      complex(c_double_complex), value :: a, b
    end function
    ! By reference
    real(c_double) function pow_dd(x, y) bind(C, name="__libm_pow_dd")
      import :: c_double
      real(c_double) :: x, y
    end function
    integer(c_int32_t) function pow_bb(b, n) bind(C, name="__libm_pow_bb")
      import :: c_int32_t, c_int8_t
      integer(c_int8_t) :: b, n
    end function
    ! Through a result pointer
    subroutine f_powzi(result, z, n) bind(C, name="__libm_f_powzi")
      import :: c_double_complex, c_int32_t
      complex(c_double_complex) :: result, z
      integer(c_int32_t), value :: n
    end subroutine
  end interface

  integer :: failures = 0
  complex(c_double_complex) :: z, w
  integer(c_int8_t) :: small_base = 2, small_exponent = 7
  real(c_double) :: x, y
  ! Volatile, so that the compiler cannot compute the intrinsics itself.
  real(c_double), volatile :: one = 1, pi = 3.141592653589793d0

  call check("__powi4i4(3, 4)", real(powi4i4(3, 4), c_double), 81d0)
  call check("__powr8i4(2, -3)", powr8i4(2d0, -3), 0.125d0)
  z = powc16i4((0d0, 1d0), 2)
  call check("__powc16i4(i, 2)", real(z), -1d0)
  z = pow_zz_val((-4d0, 0d0), (0.5d0, 0d0))
  call check("__libm_pow_zz_val(-4, 1/2)", aimag(z), 2d0)
  x = 2
  y = 10
  call check("__libm_pow_dd(2, 10)", pow_dd(x, y), 1024d0)
  call check("__libm_pow_bb(2, 7)", real(pow_bb(small_base, small_exponent), c_double), 128d0)
  w = (1d0, 1d0)
  call f_powzi(z, w, 4)
  call check("__libm_f_powzi(1 + i, 4)", real(z), -4d0)

  ! The intrinsics reach libvorn's exp, log, cexp, clog and csqrt.
  call check("exp(1)", exp(one), 2.718281828459045d0)
  call check("log(exp(1))", log(exp(one)), 1d0)
  z = exp(cmplx(0d0, pi, c_double_complex))
  call check("exp(i pi)", real(z), -1d0)
  z = log(cmplx(-one, 0d0, c_double_complex))
  call check("log(-1)", aimag(z), 3.141592653589793d0)
  z = sqrt(cmplx(-4 * one, 0d0, c_double_complex))
  call check("sqrt(-4)", aimag(z), 2d0)

  if (failures /= 0) stop 1
  print '(a)', "All power helpers answered as expected."

contains

  subroutine check(what, got, expected)
    character(*), intent(in) :: what
    real(c_double), intent(in) :: got, expected
    if (abs(got - expected) > 4 * epsilon(expected) * max(1d0, abs(expected))) then
      print '(a, ": ", es25.17, " for ", es25.17)', what, got, expected
      failures = failures + 1
    end if
  end subroutine

end program
