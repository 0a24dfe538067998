# Writes SITE/service-worker.js from the template with the page's version: a digest of the page's
# files, so any change to one of them makes a new version (a new cache) and nothing else does.
#   cmake -DTEMPLATE=... -DSITE=... -P stamp-service-worker.cmake
set(digests "")
foreach(file stunthaul.html stunthaul.js stunthaul.wasm stunthaul.data manifest.webmanifest icon-192.png icon-512.png)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
