# The window finds the sync program beside itself, as cuesmith-shift does (and in its install
# folder, CUESMITH_SYNC_PROGRAM_DIR, once installed). In the build the program is beside
# cuesmith-shift; a target that runs the window's sync (the window, its tests, its benchmark) gets a
# link to it beside itself.
function(cuesmith_sync_program_beside target)
  if(NOT CUESMITH_SYNC)
    return()
  endif()
  add_dependencies(${target} cuesmith-shift-sync)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:cuesmith-shift-sync> $<TARGET_FILE_DIR:${target}>/cuesmith-shift-sync
    VERBATIM)
endfunction()
