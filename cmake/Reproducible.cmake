# The same sources give the same bytes, wherever they are built and when:
# no build paths in the program, and one date for every time stamp.

# __FILE__ and the debug information name files relative to the tree. The
# build tree comes second: it may lie inside the source tree, and GCC takes
# the last matching map.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# The date of the last commit stands for "now" (rcc stores the pictures' file
# times, which a fresh clone sets to the time of the checkout; CPack stamps
# the archive). An outer SOURCE_DATE_EPOCH, as a Debian build sets it, wins.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(BINOMIAL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE BINOMIAL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
  endif()
endif()
if(NOT BINOMIAL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(WARNING "no commit date: time stamps in the build follow the clock")
  unset(BINOMIAL_SOURCE_DATE_EPOCH)
endif()

# Runs the custom commands (rcc among them) of the calling directory with the date.
function(binomial_custom_commands_at_source_date)
  if(DEFINED BINOMIAL_SOURCE_DATE_EPOCH)
    set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
                 "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${BINOMIAL_SOURCE_DATE_EPOCH}")
  endif()
endfunction()

# The commit's day, for the manual page.
if(DEFINED BINOMIAL_SOURCE_DATE_EPOCH)
  set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${BINOMIAL_SOURCE_DATE_EPOCH})
  string(TIMESTAMP BINOMIAL_SOURCE_DATE "%Y-%m-%d" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
else()
  string(TIMESTAMP BINOMIAL_SOURCE_DATE "%Y-%m-%d" UTC)
endif()
