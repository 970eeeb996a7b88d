# Warnings for our own code; third-party headers come in as system headers. They are errors in
# the tests and CI (./test.sh turns GRIDFRONT_WERROR on), but not in the Release build players make
# with ./run.sh, where a newer compiler's new warning must not stop the game from building.
option(GRIDFRONT_WERROR "Treat compiler warnings as errors" OFF)
add_library(gridfront_warnings INTERFACE)
target_compile_options(gridfront_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
if(GRIDFRONT_WERROR)
  target_compile_options(gridfront_warnings INTERFACE -Werror)
endif()
# GCC 12 reports -Wrestrict inside libstdc++'s own string code at -O2 (a known false positive).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(gridfront_warnings INTERFACE -Wno-restrict)
endif()
# With the sanitizers, GCC 12 reports -Wmaybe-uninitialized inside libstdc++'s <regex> and
# <functional> (the instrumentation hides the initialisation from its analysis); it stays a warning
# there instead of stopping the sanitizer build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND GRIDFRONT_SANITIZE)
  target_compile_options(gridfront_warnings INTERFACE -Wno-error=maybe-uninitialized)
endif()
