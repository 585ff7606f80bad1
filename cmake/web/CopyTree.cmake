# cmake -DFROM=dir -DTO=dir -DPATTERN=glob -P CopyTree.cmake: the files of FROM that match PATTERN,
# with their folders, into TO.
file(COPY "${FROM}/" DESTINATION "${TO}" FILES_MATCHING PATTERN "${PATTERN}")
