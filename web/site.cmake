# Writes the site folder (cmake -P): the linked module's script minified and its WebAssembly,
# the data files, the icons, the manifest and the lessons; the page with its own script
# minified into it and the sizes of the files it downloads; the service worker with the
# version of the whole (a hash of the files it keeps); and beside every file that compresses,
# its gzip and brotli copies for servers that send them as they are. Prints the sizes.
#
#   cmake -DWEB=web/ -DMODULE=DIR -DDATA=DIR -DICONS=DIR -DSITE=DIR -P site.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable WEB MODULE DATA ICONS SITE)
  if(NOT ${variable})
    message(FATAL_ERROR "site.cmake needs -D${variable}=...")
  endif()
endforeach()
find_program(TERSER terser REQUIRED)
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)
# Debian's terser finds its modules only there.
set(ENV{NODE_PATH} /usr/share/nodejs)
file(MAKE_DIRECTORY ${SITE})

# A script minified: names shortened and dead code dropped, the page's own globals kept.
function(minify input output)
  execute_process(COMMAND ${TERSER} ${input} --compress --mangle --output ${output}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "terser could not minify ${input}")
  endif()
endfunction()

# The module, the data files, the icons, the manifest and the lessons.
minify(${MODULE}/kmity.js ${SITE}/kmity.js)
file(COPY_FILE ${MODULE}/kmity.wasm ${SITE}/kmity.wasm ONLY_IF_DIFFERENT)
set(help_files help.hlp help-cs.hlp help-en.hlp)
foreach(name ${help_files} obr.pic CS08.CHR)
  file(COPY_FILE ${DATA}/${name} ${SITE}/${name} ONLY_IF_DIFFERENT)
endforeach()
foreach(name icon-192.png icon-512.png)
  file(COPY_FILE ${ICONS}/${name} ${SITE}/${name} ONLY_IF_DIFFERENT)
endforeach()
file(COPY_FILE ${WEB}/manifest.webmanifest ${SITE}/manifest.webmanifest ONLY_IF_DIFFERENT)
file(REMOVE_RECURSE ${SITE}/lessons)
file(COPY ${WEB}/lessons DESTINATION ${SITE})

# The page: its script with the sizes of the files it may download (of the help files only
# its language's), minified into it.
set(downloads kmity.js kmity.wasm ${help_files} obr.pic CS08.CHR)
set(sizes "")
foreach(name ${downloads})
  file(SIZE ${SITE}/${name} size)
  string(APPEND sizes ",\"${name}\":${size}")
endforeach()
string(SUBSTRING "${sizes}" 1 -1 sizes)
file(READ ${WEB}/page.js script)
string(REPLACE "\"@FILE_SIZES@\"" "{${sizes}}" script "${script}")
file(WRITE ${MODULE}/page.js "${script}")
minify(${MODULE}/page.js ${MODULE}/page.min.js)
file(READ ${MODULE}/page.min.js script)
file(READ ${WEB}/index.html page)
string(REPLACE "\"@PAGE_SCRIPT@\"" "${script}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

# The service worker, with the version of the files it keeps.
set(kept index.html ${downloads} manifest.webmanifest icon-192.png icon-512.png)
set(hashes "")
foreach(name ${kept})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name}:${hash}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${WEB}/sw.js worker)
string(REPLACE "@VERSION@" ${version} worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")

# The compressed copies (PNG pictures are compressed already).
file(GLOB_RECURSE written ${SITE}/*)
foreach(file ${written})
  if(file MATCHES "\\.(gz|br|png)$")
    continue()
  endif()
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${file} RESULT_VARIABLE failed)
  execute_process(COMMAND ${BROTLI} -f -q 11 ${file} RESULT_VARIABLE failed_too)
  if(failed OR failed_too)
    message(FATAL_ERROR "could not compress ${file}")
  endif()
endforeach()

# What a first visit loads, plain and as it goes over the wire.
set(total 0)
set(total_gzip 0)
set(total_brotli 0)
message("${SITE} (version ${version}):")
message("  file                   bytes     gzip   brotli")
foreach(name ${kept} sw.js)
  file(SIZE ${SITE}/${name} plain)
  set(gzip ${plain})
  set(brotli ${plain})
  if(EXISTS ${SITE}/${name}.br)
    file(SIZE ${SITE}/${name}.gz gzip)
    file(SIZE ${SITE}/${name}.br brotli)
  endif()
  math(EXPR total "${total} + ${plain}")
  math(EXPR total_gzip "${total_gzip} + ${gzip}")
  math(EXPR total_brotli "${total_brotli} + ${brotli}")
  string(REPEAT " " 20 pad)
  string(SUBSTRING "${name}${pad}" 0 20 column)
  message("  ${column} ${plain} ${gzip} ${brotli}")
endforeach()
message("  all                  ${total} ${total_gzip} ${total_brotli}")
