# Builds the fixture program of fixtures/build_check twice in a fresh folder, as a developer
# would: first with every name in its table made by the manifest (the build must pass), then
# with one picture name misspelt (the build must stop, name the file, the line and the name,
# and leave no program behind).
# The same for a name in a table written from data/: Sumquest's quiz list, with one of its
# pictures misspelt, stops the build as well.
#   cmake -DSUITE_REPO=<repo> -DRESGEN=<resgen> -DCONTENTGEN=<contentgen> -DWORK=<scratch folder> -DGENERATOR=<gen>
#         -DCXX=<compiler> -P build_check.cmake
foreach(v SUITE_REPO RESGEN CONTENTGEN WORK GENERATOR CXX)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "build_check.cmake: -D${v}=... is missing")
  endif()
endforeach()
set(fixture "${SUITE_REPO}/tests/resources/fixtures/build_check")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/src")
# Written, not copied: a copy keeps the fixture's old time stamp, and the build would not
# notice that the table changed.
function(put_table variant)
  file(READ "${fixture}/tables_${variant}.cpp" text)
  file(WRITE "${WORK}/src/tables.cpp" "${text}")
endfunction()
foreach(f main.cpp tables.h)
  file(READ "${fixture}/${f}" text)
  file(WRITE "${WORK}/src/${f}" "${text}")
endforeach()
put_table(good)
file(READ "${SUITE_REPO}/data/sumquest/quizzes.tsv" quiz_list)
file(WRITE "${WORK}/src/quizzes.tsv" "${quiz_list}")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${fixture}" -B "${WORK}/build" -G "${GENERATOR}"
          "-DCMAKE_CXX_COMPILER=${CXX}" "-DSUITE_REPO=${SUITE_REPO}" "-DSUITE_RESGEN=${RESGEN}"
          "-DFIXTURE_SOURCES=${WORK}/src" "-DSUITE_CONTENTGEN=${CONTENTGEN}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fixture does not configure:\n${out}")
endif()
set(program "${WORK}/build/fixture_program")

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the build fails although every name is made by the manifest:\n${out}")
endif()
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "the build passed but made no program:\n${out}")
endif()
message(STATUS "every name made: the build passes")

# Building only the program (as `--target Numbrook` does) must run the checks as well: the
# build stops with `needle` (where and which name) and leaves no program behind.
function(expect_build_stops what needle)
  file(REMOVE "${program}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build" --target fixture_program
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    message(FATAL_ERROR "the build passes with a misspelt picture name in ${what}:\n${out}")
  endif()
  string(FIND "${out}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the build failed without saying ${needle}:\n${out}")
  endif()
  if(EXISTS "${program}")
    message(FATAL_ERROR "the build made the program although a name in ${what} is misspelt:\n${out}")
  endif()
  message(STATUS "a misspelt name in ${what}: the build stops with ${needle}")
endfunction()

put_table(bad)
expect_build_stops("a table" "tables.cpp:7: RES(\"NoSuchPicture\"): no manifest makes a picture or sound named 'NoSuchPicture'")

# A misspelt picture in the quiz list written from data/sumquest/quizzes.tsv.
put_table(good)
string(FIND "${quiz_list}" "\tInches260\t" at)
if(at EQUAL -1)
  message(FATAL_ERROR "data/sumquest/quizzes.tsv no longer names the picture Inches260")
endif()
string(SUBSTRING "${quiz_list}" 0 ${at} before)
string(REGEX MATCHALL "\n" lines_before "${before}")
list(LENGTH lines_before line)
math(EXPR line "${line} + 1")
string(REPLACE "\tInches260\t" "\tInchess260\t" bad_list "${quiz_list}")
file(WRITE "${WORK}/src/quizzes.tsv" "${bad_list}")
expect_build_stops("the quiz list"
  "quizzes.tsv:${line}: picture \"Inchess260\" is made by no resource manifest")

# A picture named in a content table under data/ stops the build in the same way: the build runs
# contentgen on the alphabet program's lessons (data/letterfen) against that program's manifests,
# as here. The suite's tables pass; a copy with one card's picture misspelt stops the run with
# the file, the line and the name, and nothing is written for the program to compile.
set(lessons "${WORK}/letterfen")
set(manifests)
foreach(m common letterfen letterfen-boards letterfen-lessons)
  list(APPEND manifests --manifest "${SUITE_REPO}/resources/${m}.tsv")
endforeach()
file(MAKE_DIRECTORY "${lessons}")
foreach(f boards.tsv animal-pages.tsv colour-rounds.tsv finale.tsv)
  file(READ "${SUITE_REPO}/data/letterfen/${f}" text)
  file(WRITE "${lessons}/${f}" "${text}")
endforeach()
execute_process(COMMAND "${CONTENTGEN}" letterfen --out "${WORK}/letterfen.cpp" --dir "${lessons}" ${manifests}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/letterfen.cpp")
  message(FATAL_ERROR "the alphabet lessons as they are do not pass:\n${out}")
endif()
file(READ "${lessons}/boards.tsv" text)
string(FIND "${text}" "pair\tApple1\tApple99" at)
if(at EQUAL -1)
  message(FATAL_ERROR "data/letterfen/boards.tsv has no card Apple1 with the picture Apple99 to misspell")
endif()
string(SUBSTRING "${text}" 0 ${at} before)
string(REGEX MATCHALL "\n" breaks "${before}")
list(LENGTH breaks line)
math(EXPR line "${line} + 1")
string(REPLACE "pair\tApple1\tApple99" "pair\tApple1\tAple99" text "${text}")
file(WRITE "${lessons}/boards.tsv" "${text}")
file(REMOVE "${WORK}/letterfen.cpp")
execute_process(COMMAND "${CONTENTGEN}" letterfen --out "${WORK}/letterfen.cpp" --dir "${lessons}" ${manifests}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "a misspelt picture in the alphabet lessons passes:\n${out}")
endif()
string(FIND "${out}" "boards.tsv:${line}: the face \"Aple99\" is made by no resource manifest" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the run failed without naming boards.tsv:${line} and Aple99:\n${out}")
endif()
if(EXISTS "${WORK}/letterfen.cpp")
  message(FATAL_ERROR "the lessons were written out although a picture name in them is misspelt:\n${out}")
endif()
message(STATUS "a misspelt picture in the alphabet lessons: the run stops at boards.tsv:${line}")
