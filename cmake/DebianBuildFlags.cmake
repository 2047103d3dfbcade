# Debian's hardening flags (dpkg-buildflags with hardening=+all): stack
# protector, fortified libc calls, full RELRO with immediate binding, PIE.
# Optimisation and debug flags stay with CMAKE_BUILD_TYPE, and the file prefix
# map is ours, so only the hardening part of dpkg-buildflags is taken.
# None of these flags touches floating point: -ffp-contract=off stays in force.

function(_binomial_dpkg_flags var kind)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    set(flags "")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
  set(${var} ${flags} PARENT_SCOPE)
endfunction()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found: built without Debian's hardening flags")
  return()
endif()

_binomial_dpkg_flags(hardening_cxxflags CXXFLAGS)
_binomial_dpkg_flags(hardening_cppflags CPPFLAGS)
_binomial_dpkg_flags(hardening_ldflags LDFLAGS)

# _FORTIFY_SOURCE works only when optimising; at -O0 it is a warning and nothing else.
set(optimised "$<NOT:$<CONFIG:Debug>>")
foreach(flag IN LISTS hardening_cppflags)
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    add_compile_options("$<${optimised}:${flag}>")
  else()
    add_compile_options(${flag})
  endif()
endforeach()
add_compile_options(${hardening_cxxflags})
add_link_options(${hardening_ldflags})
set(BINOMIAL_HARDENED ON)
# Debian's compiler makes position-independent executables by default; say it anyway.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
