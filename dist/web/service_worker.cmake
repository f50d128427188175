# Writes the page's service worker: every file of the page as it lies in SITE, and a version that is the
# digest of all of them, so that a build that changes any file is a new set for the browser to fetch.
# Usage: cmake -DSITE=dir -DTEMPLATE=sw.js.in -P service_worker.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(list "'./'")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND list ",\n  '${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "\n  ${list},\n")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
