# Writes the site's service worker from its template: every file of the site to keep, and a
# cache name that changes with their contents. Run with -DSITE -DFILES -DTEMPLATE -DVERSION.
set(listed "'./'")
set(digests "")
foreach(file IN LISTS FILES)
  string(APPEND listed ", '${file}'")
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 all "${digests}")
string(SUBSTRING ${all} 0 12 short)
set(GOMBLO_SITE_VERSION ${VERSION}-${short})
set(GOMBLO_SITE_FILES ${listed})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
