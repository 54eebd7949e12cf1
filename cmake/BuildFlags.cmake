# The compiler settings of every target: warnings, and the instrumented
# configurations. Included once, from the root CMakeLists.txt, before any
# folder declares a target.
#
#   VN_WERROR    warnings are errors (the CI builds so, to keep the count at 0)
#   VN_SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer, compiled
#                with -O1 and line tables only (-g1): file and line in the
#                reports at a fraction of full debug information's size
#   VN_FUZZ      the same, with coverage for libFuzzer, and the fuzz targets
#                (needs clang)
#
#   vn_driver_flags(TARGET)
#       For a test or bench program in an instrumented build: compiled
#       without optimisation or coverage. Such a program is a thin driver of
#       the kernel, and its compile time is mostly GoogleTest's templates;
#       the kernel it drives keeps its instrumentation.

option(VN_WERROR "Treat compiler warnings as errors" OFF)
option(VN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VN_FUZZ "Build the libFuzzer targets, with the sanitizers (needs clang)" OFF)

# Release unless asked otherwise: every test program links most of the kernel
# statically, and with debug info in each of them the build takes several
# gigabytes of disk instead of a few hundred megabytes. The instrumented
# builds set their own optimisation below.
if(NOT CMAKE_BUILD_TYPE)
  if(VN_SANITIZE OR VN_FUZZ)
    set(CMAKE_BUILD_TYPE Debug)
  else()
    set(CMAKE_BUILD_TYPE Release)
  endif()
endif()

add_compile_options(-Wall -Wextra)
if(VN_WERROR)
  add_compile_options(-Werror)
endif()
# GCC 12 warns -Wrestrict inside libstdc++'s own char_traits::copy when
# `"literal" + std::string&&` is inlined at -O2 and above: the range it
# computes cannot occur (GCC bug 105651, a false positive of that release).
# Only GCC 12 is told not to warn about restrict; later releases keep the
# warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()

if(VN_SANITIZE OR VN_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      -O1 -g1)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VN_FUZZ)
  # Every library of a fuzz build carries coverage; the targets in fuzz/ add
  # libFuzzer's driver when they link.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(vn_driver_flags target)
  if(VN_SANITIZE OR VN_FUZZ)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  if(VN_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
endfunction()
