# The release's hardening, as Debian builds its own packages: the flags that
# dpkg-buildflags gives with every hardening feature on (the stack protector,
# _FORTIFY_SOURCE, format checks, full RELRO with immediate binding; PIE is
# the compiler's default). The optimisation stays the build type's, and no
# debug information is added: the packages strip it.
#
# Not for the sanitizer and fuzz builds, which keep their own flags, nor for
# a Debug build (_FORTIFY_SOURCE needs the optimiser), nor for a cross build
# (the Windows linker's own defaults give ASLR and DEP; scripts/test-windows
# checks them).
option(ZIRED_HARDEN "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT ZIRED_HARDEN OR ZIRED_SANITIZE OR ZIRED_FUZZ OR CMAKE_CROSSCOMPILING
   OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()
find_program(ZIRED_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ZIRED_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "The hardened build takes its flags from dpkg-buildflags (package dpkg-dev, "
    "which scripts/setup installs); -DZIRED_HARDEN=OFF builds without them")
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  # From the source tree, so that its path is mapped to "." in what is built.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${ZIRED_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  if(kind STREQUAL "LDFLAGS")
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
endforeach()
