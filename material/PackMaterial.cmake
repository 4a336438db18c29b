# Builds the sample material's data file from the sources in this folder (cmake -P):
#   -DSOURCE=<this folder> -DWORK=<scratch folder> -DOUT=<data file>
#   -DRESDAT=<data-file tool> -DMKMATERIAL=<material generator> -DEMOJI_FONT=<colour emoji font>
#   [-DSHEET=<PNG file>]: then also writes the contact sheet of all cards there.
#   [-DEXPECTED=<data file>]: then also fails unless OUT has exactly the bytes of EXPECTED.
# The scratch folder is emptied first, so nothing of an earlier run reaches the file.
foreach(var SOURCE WORK OUT RESDAT MKMATERIAL EMOJI_FONT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "PackMaterial.cmake needs -D${var}=...")
    endif()
endforeach()

set(stage ${WORK}/stage)
set(texts_only ${WORK}/texts-only)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${stage} ${texts_only})

# The picture generator reads the texts with the module's own loader, from a data file that
# holds them alone, converted as in the real one.
file(GLOB texts ${SOURCE}/texts/*.txt)
file(COPY ${texts} DESTINATION ${stage})
execute_process(
    COMMAND ${RESDAT} pack --text-cp1250-crlf ${stage} ${texts_only}/tyv_Mirvel.dat
    COMMAND_ERROR_IS_FATAL ANY)

file(GLOB sounds ${SOURCE}/sounds/*.wav)
file(COPY ${sounds} DESTINATION ${stage})
set(sheet_arg)
if(DEFINED SHEET)
    set(sheet_arg ${SHEET})
endif()
execute_process(COMMAND ${MKMATERIAL} pictures ${texts_only} ${SOURCE}/pictures/scenes.txt
    ${EMOJI_FONT} ${stage} ${sheet_arg} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MKMATERIAL} bitmaps ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${RESDAT} pack --text-cp1250-crlf ${stage} ${OUT} COMMAND_ERROR_IS_FATAL ANY)

if(DEFINED EXPECTED)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED}
        RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${OUT} differs from ${EXPECTED}: the material build is not reproducible")
    endif()
endif()
