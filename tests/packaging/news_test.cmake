# The Debian changelog and AppStream releases made from a NEWS file: items, continuation lines,
# semicolons and the weekdays of the dates. Run by CTest with cmake -P.
include(${SOURCE_DIR}/packaging/news.cmake)
set(dir ${WORK_DIR})
file(WRITE ${dir}/NEWS "What changed, newest first.\n\n"
  "1.1.0 (2028-02-29) Case files; open & save <them>\n"
  "    from the window.\n"
  "    * Manual pages.\n"
  "1.0.1 (2026-12-15 04:10) First release.\n")
korvante_read_news(${dir}/NEWS news)
korvante_write_changelog(news korvante "K <k@k.example>" ${dir}/changelog)
file(READ ${dir}/changelog changelog)
set(expected "korvante (1.1.0) unstable; urgency=medium

  * Case files; open & save <them>
    from the window.
  * Manual pages.

 -- K <k@k.example>  Tue, 29 Feb 2028 12:00:00 +0000

korvante (1.0.1) unstable; urgency=medium

  * First release.

 -- K <k@k.example>  Tue, 15 Dec 2026 04:10:00 +0000
")
if(NOT changelog STREQUAL expected)
  message(FATAL_ERROR "changelog:\n${changelog}\nexpected:\n${expected}")
endif()
korvante_appstream_releases(news xml)
string(FIND "${xml}" "<release version=\"1.1.0\" date=\"2028-02-29\">" first)
string(FIND "${xml}" "<p>Case files; open &amp; save &lt;them&gt; from the window.</p>" escaped)
string(FIND "${xml}" "<release version=\"1.0.1\" date=\"2026-12-15\">" second)
if(NOT first EQUAL 4 OR escaped LESS 0 OR second LESS escaped)
  message(FATAL_ERROR "releases:\n${xml}")
endif()
set(isos 2000-01-01 2027-03-01 2031-12-31)
set(weekdays Sat Mon Wed)
foreach(iso weekday IN ZIP_LISTS isos weekdays)
  korvante_changelog_date(${iso} 12:00 date)
  if(NOT date MATCHES "^${weekday}, ")
    message(FATAL_ERROR "${iso}: ${date}, expected ${weekday}")
  endif()
endforeach()
