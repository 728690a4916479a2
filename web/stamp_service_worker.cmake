# Writes the site's service worker: its cache is named after a hash of every file it keeps, so
# each build that changes a file gets a new cache. Run with cmake -P:
#   -DSITE_DIR=<site folder> -DTEMPLATE=<sw.js.in> -DFILES=<file;file;...> (relative to SITE_DIR)
set(hashes "")
set(list "'./'")
foreach(f IN LISTS FILES)
  file(SHA256 ${SITE_DIR}/${f} h)
  string(APPEND hashes "${h}")
  string(APPEND list ", '${f}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 SALON_CACHE_VERSION)
set(SALON_CACHE_FILES "${list}")
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
