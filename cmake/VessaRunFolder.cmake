# The run folder's settings: the files that the program or its user change there (Setup.xml,
# ColumnConfig.xml, the window layouts). The build keeps the shipped ones in a folder of its own,
# VESSA_SHIPPED_DIR, copied again whenever a source changes, and writes each into the run folder
# only while the run folder has none: a rebuild, a reconfigure or scripts/run.sh keeps what the
# user saved there. The target ResetRunFolderSettings puts the shipped ones back. Tests and
# benchmarks read the shipped ones, never the user's.
set(VESSA_SHIPPED_DIR ${CMAKE_BINARY_DIR}/shipped)

# vessa_ship_setting(<source> <path in the run folder>)
function(vessa_ship_setting source destination)
    configure_file(${source} ${VESSA_SHIPPED_DIR}/${destination} COPYONLY)
    set_property(GLOBAL APPEND PROPERTY VESSA_SHIPPED_SETTINGS ${destination})
endfunction()

# Called once every setting is shipped. The generated script names the shipped files, so that a
# file no longer shipped is not installed from a stale copy. The two targets' commands are written
# to VESSA_RUN_FOLDER_SETTINGS_COMMANDS too, one argument a line and a blank line after each, for
# the tests to run as the build runs them, on a run folder of their own.
function(vessa_add_run_folder_settings)
    get_property(VESSA_SHIPPED_SETTINGS GLOBAL PROPERTY VESSA_SHIPPED_SETTINGS)
    set(script ${CMAKE_BINARY_DIR}/RunFolderSettings.cmake)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/RunFolderSettings.cmake.in ${script} @ONLY)
    # Every build writes only what the run folder lacks; the reset writes over what the user saved.
    set(write_command ${CMAKE_COMMAND} -DRUN_DIR=${VESSA_RUN_DIR} -P ${script})
    set(reset_command ${CMAKE_COMMAND} -DRUN_DIR=${VESSA_RUN_DIR} -DRESET=ON -P ${script})
    add_custom_target(RunFolderSettings ALL COMMAND ${write_command} VERBATIM)
    add_custom_target(ResetRunFolderSettings COMMAND ${reset_command} VERBATIM)
    set(commands ${CMAKE_BINARY_DIR}/RunFolderSettings.commands)
    string(REPLACE ";" "\n" write_lines "${write_command}")
    string(REPLACE ";" "\n" reset_lines "${reset_command}")
    file(WRITE ${commands} "RunFolderSettings\n${write_lines}\n\nResetRunFolderSettings\n${reset_lines}\n\n")
    set(VESSA_RUN_FOLDER_SETTINGS_COMMANDS ${commands} PARENT_SCOPE)
endfunction()
