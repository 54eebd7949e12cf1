# The kernel as one shared library for the programs around it.
#
# Each test, bench and fuzz program links most of the kernel. Statically
# linked, every one of them carries its own copy of it: with the sanitizers'
# instrumentation that is gigabytes of disk and minutes of linking. With
# VN_SHARED_KERNEL (on by default in the sanitizer and fuzz builds) every
# static library of the project is linked once, whole, into libvnkernel.so,
# and those programs link that instead of the static libraries they name.
# The module (libvndll.so) and the programs users run (vnword, regsvr32,
# the installers) are linked as always.
#
#   vn_kernel_program(TARGET DEPS...)
#       Links TARGET (a test, bench or fuzz program) with DEPS: as named, or,
#       with VN_SHARED_KERNEL, with libvnkernel.so in place of the project's
#       static and interface libraries among them.

if(VN_SANITIZE OR VN_FUZZ)
  set(vn_shared_kernel_default ON)
else()
  set(vn_shared_kernel_default OFF)
endif()
option(VN_SHARED_KERNEL "Link the test, bench and fuzz programs against one shared kernel library"
       ${vn_shared_kernel_default})

# Every static library goes into the shared one, so every object is
# position-independent.
if(VN_SHARED_KERNEL)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

function(vn_kernel_program target)
  if(NOT VN_SHARED_KERNEL)
    target_link_libraries(${target} PRIVATE ${ARGN})
    return()
  endif()
  # A library declared after the program is known only once every folder
  # has been read: the links are made at the end of the root folder.
  set_property(TARGET ${target} PROPERTY VN_KERNEL_DEPS ${ARGN})
  get_property(programs GLOBAL PROPERTY VN_KERNEL_PROGRAMS)
  if(NOT programs)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _vn_link_kernel_programs)
  endif()
  set_property(GLOBAL APPEND PROPERTY VN_KERNEL_PROGRAMS ${target})
endfunction()

# Every static library target declared in DIR and the folders below it.
function(_vn_static_libraries dir out)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _vn_static_libraries(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_vn_link_kernel_programs)
  _vn_static_libraries(${PROJECT_SOURCE_DIR} libs)
  set(stub ${PROJECT_BINARY_DIR}/vnkernel.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "// libvnkernel.so: every static library of the project, linked whole.\n")
  add_library(vnkernel SHARED ${stub})
  # The libraries' own dependencies follow them on the link line; what they
  # export stays visible to the programs.
  target_link_libraries(vnkernel PRIVATE -Wl,--whole-archive ${libs} -Wl,--no-whole-archive)
  target_link_libraries(vnkernel PUBLIC vnplatform PkgConfig::ONIG Threads::Threads ${CMAKE_DL_LIBS})
  target_include_directories(vnkernel PUBLIC ${PROJECT_SOURCE_DIR})

  get_property(programs GLOBAL PROPERTY VN_KERNEL_PROGRAMS)
  foreach(program ${programs})
    get_target_property(deps ${program} VN_KERNEL_DEPS)
    if(NOT deps)
      set(deps)
    endif()
    set(kept)
    foreach(dep ${deps})
      if(TARGET ${dep})
        get_target_property(imported ${dep} IMPORTED)
        get_target_property(type ${dep} TYPE)
        if(NOT imported AND NOT type STREQUAL "SHARED_LIBRARY")
          continue()  # in libvnkernel.so
        endif()
      endif()
      list(APPEND kept ${dep})
    endforeach()
    target_link_libraries(${program} PRIVATE vnkernel ${kept})
  endforeach()
endfunction()
