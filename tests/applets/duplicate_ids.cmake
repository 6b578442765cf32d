# Two rows with one id stop the build, and the message names both parameters, whichever compiler
# builds: each seed of duplicate_id_seeds.cpp compiled alone. Without a seed the file compiles.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(seed_compile ${CMAKE_CXX_COMPILER} -std=c++17 -fsyntax-only -I${CMAKE_SOURCE_DIR}
      ${CMAKE_CURRENT_LIST_DIR}/duplicate_id_seeds.cpp)
  add_test(NAME DuplicateIds.UnseededListBuilds COMMAND ${seed_compile})
  # seed, first name, second name
  set(seeds
    SEED_ONE_LIST FG_SEEDED_FIRST FG_SEEDED_SECOND
    SEED_LATER_GROUP FG_WIDTH FG_SEEDED_WIDTH
    SEED_GROUP_TWICE FG_DEBUGSOURCE FG_DEBUGSOURCE)
  while(seeds)
    list(POP_FRONT seeds seed first second)
    add_test(NAME DuplicateIds.${seed} COMMAND ${seed_compile} -D${seed})
    set_tests_properties(DuplicateIds.${seed} PROPERTIES
      PASS_REGULAR_EXPRESSION "\"${first}\"[^\n]*\"${second}\"")
  endwhile()
endif()
