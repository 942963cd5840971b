# Builds the fixture program of fixtures/build_check in a fresh folder, as a developer would:
# first with every name in its table made by the manifest (the build must pass), then with one
# picture name misspelt (the build must stop, name the file, the line and the name, and leave no
# program behind), then with a misspelt picture written as plain text on each way a name reaches
# a picture in the programs' code (the build must stop at that line: only a checked name gets
# there), then with a name of the other kind or not written as one literal (the compiler
# refuses them in the table's own library). The same for a name in a table written from data/: Sumquest's quiz list and
# Letterfen's lessons, each with one picture misspelt, stop the build as well.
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
# notice that the table changed. The table is tables_good.cpp with each text `from` replaced by
# its `to` (each must be found; no text may hold a semicolon, which would split it).
function(put_table)
  file(READ "${fixture}/tables_good.cpp" text)
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args from to)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "build_check.cmake: tables_good.cpp holds no '${from}'")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
  endwhile()
  file(WRITE "${WORK}/src/tables.cpp" "${text}")
endfunction()
foreach(f main.cpp tables.h)
  file(READ "${fixture}/${f}" text)
  file(WRITE "${WORK}/src/${f}" "${text}")
endforeach()
put_table()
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

# Builds only the program (as `--target Numbrook` does) from the table put last: the build must
# stop, say `said`, and make no program.
function(expect_stop what said)
  file(REMOVE "${program}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build" --target fixture_program
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    message(FATAL_ERROR "the build passes with a misspelt picture name ${what}:\n${out}")
  endif()
  string(FIND "${out}" "${said}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the build failed without saying '${said}' (a misspelt picture name ${what}):\n${out}")
  endif()
  if(EXISTS "${program}")
    message(FATAL_ERROR "the build made the program with a misspelt picture name ${what}:\n${out}")
  endif()
  message(STATUS "a misspelt picture name ${what}: the build stops (${said})")
endfunction()

# Builds only the library that holds the table put last, which waits for no check: the compiler
# itself must stop at `line` of the table and say `said`.
function(expect_no_compile what line said)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build" --target fixture_tables
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    message(FATAL_ERROR "the table compiles with ${what}:\n${out}")
  endif()
  foreach(s "tables.cpp:${line}:" "${said}")
    string(FIND "${out}" "${s}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the compiler stopped without saying '${s}' (${what}):\n${out}")
    endif()
  endforeach()
  message(STATUS "${what}: the compiler stops at tables.cpp:${line}")
endfunction()

# Marked, in a table: the check names the file, the line and the name.
put_table("{\"CanvasBanner\", PIC(\"FxBanner\")}" "{\"CanvasBanner\", PIC(\"NoSuchPicture\")}")
expect_stop("in a table"
            "tables.cpp:7: PIC(\"NoSuchPicture\"): no manifest makes the picture 'NoSuchPicture'")
# A sound's name, made by the manifest, is no picture's: the check stops it as a picture ...
put_table("{\"CanvasBanner\", PIC(\"FxBanner\")}" "{\"CanvasBanner\", PIC(\"FxChimes\")}")
expect_stop("naming a sound"
            "tables.cpp:7: PIC(\"FxChimes\"): no manifest makes the picture 'FxChimes' (a sound of that name exists)")
# ... and where a picture is kept, the compiler refuses a checked sound, and the other way round.
put_table("{\"Inches\", PIC(\"FxBanner\")}" "{\"Inches\", SND(\"FxChimes\")}")
expect_no_compile("a sound's name kept as a picture" 17 "ResName<fw::ResKind::Sound>")
put_table("kSound = SND(\"FxChimes\")" "kSound = PIC(\"FxTile\")")
expect_no_compile("a picture's name kept as a sound" 25 "ResName<fw::ResKind::Picture>")
# Only one literal as written: two that the compiler would join, or a macro that expands to one,
# are refused by the compiler (and the check, which reads the text, refuses them too).
put_table("{\"CanvasBanner\", PIC(\"FxBanner\")}" "{\"CanvasBanner\", PIC(\"Fx\" \"Banner\")}")
expect_no_compile("two literals joined into a name" 7 "a_picture_or_sound_is_named_by_one_string_literal_as_written")
put_table("kSound = SND(\"FxChimes\")" "kSound = SND(CHIMES)" "// A sound," "#define CHIMES \"FxChimes\"\n// A sound,")
expect_no_compile("a macro that expands to a name" 26 "a_picture_or_sound_is_named_by_one_string_literal_as_written")
# Plain text on each way a name reaches a picture in the programs' code: the compiler stops at
# the line where it would become a picture's name. A table's text field copied into a design:
put_table("    Name picture" "    const char *picture"
          "{\"Inches\", PIC(\"FxBanner\")}" "{\"Inches\", \"FxBaner\"}")
expect_stop("given as plain text in a table field copied into a design" "tables.cpp:21:")
# the picture of a script step, the call's second argument:
put_table("Backdrop(kBee[1], PIC(\"FxTile\"))" "Backdrop(kBee[1], \"FxTiel\")")
expect_stop("given as plain text as a script step's second argument" "tables.cpp:22:")
# a helper that takes plain text and hands it on as a design's picture:
put_table("Design picture(const char *name, Name image)" "Design picture(const char *name, const char *image)"
          "picture(\"Rainbow1\", PIC(\"FxEmoji\"))" "picture(\"Rainbow1\", \"FxEmojj\")")
expect_stop("given as plain text through a helper" "tables.cpp:19:")

# `text` with `from` misspelt as `to`, in `out_text`, and the number of the line it stands on,
# in `out_line`; `file` names the table that must hold `from`.
function(misspell text from to file out_text out_line)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} no longer holds '${from}' to misspell")
  endif()
  string(SUBSTRING "${text}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks line)
  math(EXPR line "${line} + 1")
  string(REPLACE "${from}" "${to}" text "${text}")
  set(${out_text} "${text}" PARENT_SCOPE)
  set(${out_line} ${line} PARENT_SCOPE)
endfunction()

# A misspelt picture in the quiz list written from data/sumquest/quizzes.tsv.
put_table()
misspell("${quiz_list}" "\tInches260\t" "\tInchess260\t" data/sumquest/quizzes.tsv bad_list line)
file(WRITE "${WORK}/src/quizzes.tsv" "${bad_list}")
expect_stop("in the quiz list"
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
misspell("${text}" "pair\tApple1\tApple99" "pair\tApple1\tAple99" data/letterfen/boards.tsv text line)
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
