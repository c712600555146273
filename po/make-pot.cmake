# cuesmith.pot from the C++ sources (CODE), the desktop entry (DESKTOP) and the metainfo (XML),
# named relative to the working folder, the top of the sources. Locations name the file only, so
# that a moved line changes no catalogue.
set(common --from-code=UTF-8 --add-location=file --sort-by-file --package-name=Cuesmith --package-version=${VERSION}
           --msgid-bugs-address=cuesmith@example.org --output=${OUTPUT})
execute_process(
  COMMAND ${XGETTEXT} ${common} --language=C++ --keyword=_ --keyword=N_ --keyword=NGettext:1,2
          --add-comments=TRANSLATORS: ${CODE}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${XGETTEXT} ${common} --join-existing --language=Desktop --keyword= --keyword=GenericName
          --keyword=Comment --keyword=Keywords ${DESKTOP}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${XGETTEXT} ${common} --join-existing ${XML}
  COMMAND_ERROR_IS_FATAL ANY)
