# Helpers shared by every folder of the project.

# qm_add_tests(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable, run by CTest as QM_TEST_SHARDS tests that CTest runs in parallel. Its main (platform/testing) makes message boxes answer themselves and Qt draw offscreen.
# Tests see the whole source tree for their fixtures; the include check keeps their directions.
function(qm_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qm_test_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    QM_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QM_BINARY_DIR="${PROJECT_BINARY_DIR}" QM_BIN_DIR="${QM_BIN_DIR}")
  # The program runs as QM_TEST_SHARDS processes, each taking every QM_TEST_SHARDS-th test (GoogleTest's
  # sharding), not as one process per test: most tests take milliseconds, and starting a program
  # that loads its libraries once per test cost the suite more than the tests themselves. The tests
  # of one shard are named in its output; one test alone: the program with --gtest_filter=NAME.
  foreach(shard RANGE 1 ${QM_TEST_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}/${shard}of${QM_TEST_SHARDS} COMMAND ${name} --gtest_brief=1
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}/${shard}of${QM_TEST_SHARDS} PROPERTIES LABELS ${name}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${QM_TEST_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# qm_include_root(<library> [<folder>...])
# The library's headers, included from the repository root as "<folder>/x.h", reach only the
# targets that link the library: its include root holds its own folders (by default the current
# one) and nothing else of the source tree, so an include of a library not linked does not compile.
function(qm_include_root target)
  set(folders ${ARGN})
  if(NOT folders)
    file(RELATIVE_PATH folders ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  foreach(folder ${folders})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# qm_version_block(<target> DESCRIPTION <text>)
# Embeds the file's version block: the string table that version readers look up by
# "\StringFileInfo\040904b0\<name>". The version comes from the project's version.
function(qm_version_block target)
  cmake_parse_arguments(ARG "" "DESCRIPTION" "" ${ARGN})
  get_target_property(out_name ${target} OUTPUT_NAME)
  if(NOT out_name)
    set(out_name ${target})
  endif()
  set(QM_VB_FILE_DESCRIPTION "${ARG_DESCRIPTION}")
  set(QM_VB_ORIGINAL_FILENAME "${out_name}")
  set(QM_VB_FILE_VERSION "${PROJECT_VERSION}")
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_block.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/platform/version/version_block.cpp.in ${generated} @ONLY)
  target_sources(${target} PRIVATE ${generated})
endfunction()

# qm_deliverable(<target>): puts a program or shared library into the common deliverables folder.
function(qm_deliverable target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${QM_BIN_DIR}
    LIBRARY_OUTPUT_DIRECTORY ${QM_BIN_DIR}
    BUILD_RPATH "${QM_BIN_DIR}")
endfunction()

# qm_lean_program(<target>): a program started once for every tool, whose start-up is most of its
# run. Its link leaves out the sections that nothing calls: a smaller file, whose code in use lies
# closer together, for fewer page faults as it starts. Where the C library comes as an archive it
# is linked fully static: the loader maps no library, looks up no symbol and relocates nothing.
# SQLite and Nettle come from their archives (the platform's database layer picks them by
# QM_LEAN_PROGRAM). A static program loads no
# library: it reads the user database from the local user file (platform/system, by
# QM_STATIC_PROGRAM), its dlopen fails (--wrap), and its message boxes on a display are shown by
# qm-message-box. Without that archive, libstdc++ and libgcc are linked in, only the libraries the
# program calls are named (--as-needed) and its relative relocations are packed. It searches no
# folder of ours for libraries. A sanitizer build keeps the ordinary links, whose runtime the
# sanitizers expect.
function(qm_lean_program target)
  if(QM_SANITIZE)
    return()
  endif()
  set_target_properties(${target} PROPERTIES QM_LEAN_PROGRAM ON SKIP_BUILD_RPATH ON)
  target_link_options(${target} PRIVATE -Wl,--gc-sections -Wl,-O1)
  if(QM_LIBC_ARCHIVE)
    set_target_properties(${target} PROPERTIES QM_STATIC_PROGRAM ON)
    target_link_options(${target} PRIVATE -static -Wl,--wrap=dlopen)
    target_link_libraries(${target} PRIVATE qm::platform_static_program)
  else()
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc -Wl,--as-needed -Wl,-z,pack-relative-relocs)
  endif()
endfunction()

# qm_beside_program(<files...>): copies configuration, resource and language files beside the programs.
function(qm_beside_program)
  foreach(f ${ARGN})
    get_filename_component(name ${f} NAME)
    configure_file(${f} ${QM_BIN_DIR}/${name} COPYONLY)
  endforeach()
endfunction()

# qm_add_subfolders(): every subfolder of the current folder that has a CMakeLists.txt joins the
# build, so a new piece needs no edit of the folder above it.
macro(qm_add_subfolders)
  file(GLOB _qm_children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_qm_child ${_qm_children})
    if(IS_DIRECTORY ${_qm_child} AND EXISTS ${_qm_child}/CMakeLists.txt)
      add_subdirectory(${_qm_child})
    endif()
  endforeach()
endmacro()

# qm_com_server(<target>): a shared library that is an in-process COM server. It exports its four
# entry points (QM_COM_SERVER) and nothing else: the code it links stays its own, as a DLL's does,
# so two servers never share or mix their copies of a helper library.
function(qm_com_server target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  # A fuzz build's sanitizer runtime comes with the program that loads the library.
  if(NOT QM_FUZZ)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# qm_fuzz_target(<name> SOURCES <files...> LIBS <targets...> SEEDS <files, folders or globs...>
#                [DICTIONARY <file>])
# A libFuzzer target over a reader of what comes from outside. With QM_FUZZ (scripts/fuzz.sh, clang)
# it is the fuzzer; in every other build it is a program that gives the target each seed input
# once (platform/testing/fuzz_replay.h), and CTest runs it as the test <name>, so a target
# that no longer builds, or fails on a seed, fails the ordinary suite. A seed folder may be made by
# the build; a glob must find files. The program, the dictionary and the seeds are written to
# <build>/fuzz-targets/<name>, one "what=path" a line, for scripts/fuzz.sh.
function(qm_fuzz_target name)
  cmake_parse_arguments(ARG "" "DICTIONARY" "SOURCES;LIBS;SEEDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set(seeds "")
  foreach(seed ${ARG_SEEDS})
    if(seed MATCHES "[*?]")
      file(GLOB found CONFIGURE_DEPENDS ${seed})
      if(NOT found)
        message(FATAL_ERROR "fuzz target ${name}: no seed file matches ${seed}")
      endif()
      list(APPEND seeds ${found})
    else()
      list(APPEND seeds ${seed})
    endif()
  endforeach()
  set(manifest "program=$<TARGET_FILE:${name}>\ndictionary=${ARG_DICTIONARY}\n")
  foreach(seed ${seeds})
    string(APPEND manifest "seed=${seed}\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets/${name} CONTENT "${manifest}")
  if(QM_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    # The target's own main, copied into its build folder as version blocks are generated.
    set(main ${CMAKE_CURRENT_BINARY_DIR}/${name}_replay_main.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/platform/testing/fuzz_replay_main.cpp.in ${main} COPYONLY)
    target_sources(${name} PRIVATE ${main})
    target_link_libraries(${name} PRIVATE qm_fuzz_replay)
    add_test(NAME ${name} COMMAND ${name} ${seeds} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES LABELS ${name})
  endif()
endfunction()
