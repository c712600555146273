# Merges POT into each of PO_FILES, and drops the texts that the sources no longer have.
foreach(po ${PO_FILES})
  execute_process(
    COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file --sort-by-file ${po} ${POT}
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND ${MSGATTRIB} --no-obsolete --add-location=file --sort-by-file --output-file=${po} ${po}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
