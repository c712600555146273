# The flags Debian builds its packages with (dpkg-buildflags), every hardening feature included:
# stack protection, format checks, relocations bound at start and then read-only (relro, now), and
# in an optimised build fortified functions, which need the optimiser (glibc warns without it). The
# optimisation and debug levels stay the build type's. They are the usage requirements of the
# target cuesmith::debian_build_flags, which runtime/ passes on to every room and program built on it.
add_library(debian_build_flags INTERFACE)
add_library(cuesmith::debian_build_flags ALIAS debian_build_flags)
find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(DPKG_BUILDFLAGS_PROGRAM)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source folder, whose path -ffile-prefix-map then keeps out of the binaries.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY
    )
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
    if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
      list(FILTER flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
    elseif(flags MATCHES "-D_FORTIFY_SOURCE")
      # What the package's lintian overrides follow.
      set(CUESMITH_FORTIFIED TRUE)
    endif()
    if(kind STREQUAL LDFLAGS)
      target_link_options(debian_build_flags INTERFACE ${flags})
    else()
      target_compile_options(debian_build_flags INTERFACE ${flags})
    endif()
  endforeach()
endif()
