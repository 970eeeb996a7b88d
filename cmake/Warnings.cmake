# Warnings are errors for our own code; third-party headers come in as system headers.
add_library(gridfront_warnings INTERFACE)
target_compile_options(gridfront_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
# GCC 12 reports -Wrestrict inside libstdc++'s own string code at -O2 (a known false positive).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(gridfront_warnings INTERFACE -Wno-restrict)
endif()
