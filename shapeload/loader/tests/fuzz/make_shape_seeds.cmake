# Writes the shape readers' generated fuzz seeds into OUT: each file of the glob GEO (the shape
# generator's .geo files) behind "G" and each of the glob DXF behind "D", the byte that chooses the
# reader. Run by the build: cmake -DGEO=<glob> -DDXF=<glob> -DOUT=<folder> -P make_shape_seeds.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(reader G D)
  if(reader STREQUAL "G")
    file(GLOB files ${GEO})
  else()
    file(GLOB files ${DXF})
  endif()
  foreach(file ${files})
    get_filename_component(name ${file} NAME)
    file(READ ${file} content)
    file(WRITE ${OUT}/${name} "${reader}${content}")
  endforeach()
endforeach()
