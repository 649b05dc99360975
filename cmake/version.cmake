# The release's version. debian/changelog is its one source: its top entry
# names the release. A build from a checkout adds what the history says
# since the commit that wrote that entry, RELEASE+N.gHASH for N commits
# since and HASH the last one's, so that every build has a version that
# grows and a newer package installs over an older one; a build from the
# source package, which has no history, takes the top entry as it stands.
# The version's time is the last commit's in a checkout with commits since
# the release, and the top entry's otherwise (SOURCE_DATE_EPOCH when the
# builder sets it): the release's date, and the time of every file in a
# reproducible package.
#
# include(cmake/version.cmake) then zired_version(SOURCE_DIR) sets
# ZIRED_VERSION, ZIRED_VERSION_TIME (seconds since 1970, UTC),
# ZIRED_VERSION_DATE (YYYY-MM-DD), ZIRED_RELEASE and ZIRED_COMMITS (the
# commits since the release), and has CMake configure again when the
# changelog or the checkout's last commit changes.
#
# zired_write_changelog(SOURCE_DIR FILE), or cmake -DSOURCE=DIR
# -DCHANGELOG=FILE -P cmake/version.cmake, writes FILE: the source's
# debian/changelog with, when commits came after the release, an entry on
# top that names the build's version, signed by the maintainer of
# debian/control at the last commit's time (scripts/package builds the
# package from a copy of the checkout with it).

# The top entry of a changelog: its version and, from its trailer line, its
# maintainer and date.
function(zired_changelog_top changelog)
  file(READ ${changelog} text)
  if(NOT text MATCHES "^zired \\(([^)]+)\\) ")
    message(FATAL_ERROR "${changelog} does not begin with an entry of zired")
  endif()
  set(top_version ${CMAKE_MATCH_1} PARENT_SCOPE)
  if(NOT text MATCHES "\n -- [^\n]+>  ([^\n]+)")
    message(FATAL_ERROR "${changelog}: the top entry has no trailer line")
  endif()
  set(top_date "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# Seconds since 1970 of a changelog's date (RFC 2822), as date(1) reads it.
function(zired_changelog_time date out)
  execute_process(COMMAND date -u -d "${date}" +%s
    OUTPUT_VARIABLE seconds OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the changelog's date \"${date}\" cannot be read")
  endif()
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# A time in the two forms that the files need, whatever the builder's
# locale and time zone: the changelog's and the metainfo's.
function(zired_time_texts seconds rfc_out day_out)
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${seconds})
  string(TIMESTAMP rfc "%a, %d %b %Y %H:%M:%S +0000" UTC)
  string(TIMESTAMP day "%Y-%m-%d" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${rfc_out} "${rfc}" PARENT_SCOPE)
  set(${day_out} "${day}" PARENT_SCOPE)
endfunction()

# git in the source folder, when that folder is the top of a checkout (a
# worktree's .git is a file) that tracks debian/changelog: not an unpacked
# source package that happens to lie inside some other checkout.
function(zired_git source out)
  set(${out} "" PARENT_SCOPE)
  find_program(ZIRED_GIT git)
  if(NOT ZIRED_GIT OR NOT EXISTS ${source}/.git)
    return()
  endif()
  execute_process(COMMAND ${ZIRED_GIT} -C ${source} ls-files --error-unmatch debian/changelog
    OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
  if(status EQUAL 0)
    set(${out} ${ZIRED_GIT} PARENT_SCOPE)
  endif()
endfunction()

function(zired_git_output source out)
  execute_process(COMMAND ${ZIRED_GIT} -C ${source} ${ARGN}
    OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ${ARGN} failed in ${source}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets, in the caller, release, commits, hash and seconds: the version's
# parts and time, from the changelog and the history.
macro(zired_version_parts source)
  zired_changelog_top(${source}/debian/changelog)
  set(release ${top_version})
  set(commits 0)
  set(hash "")
  zired_git(${source} git)
  if(git)
    # The commit that wrote the release's entry; in a clone without it (a
    # shallow one), the count is that of the commits it has.
    zired_git_output(${source} since log -1 --format=%H "-Szired (${release})" -- debian/changelog)
    if(since)
      zired_git_output(${source} commits rev-list --count ${since}..HEAD)
    else()
      zired_git_output(${source} commits rev-list --count HEAD)
    endif()
    zired_git_output(${source} hash log -1 --format=%H)
    string(SUBSTRING ${hash} 0 10 hash)
  endif()
  if(commits GREATER 0)
    zired_git_output(${source} seconds log -1 --format=%ct)
  elseif(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(seconds $ENV{SOURCE_DATE_EPOCH})
  else()
    zired_changelog_time("${top_date}" seconds)
  endif()
endmacro()

function(zired_version source)
  zired_version_parts(${source})
  set(version ${release})
  if(commits GREATER 0)
    set(version ${release}+${commits}.g${hash})
  endif()
  zired_time_texts(${seconds} rfc day)
  set(ZIRED_VERSION ${version} PARENT_SCOPE)
  set(ZIRED_VERSION_TIME ${seconds} PARENT_SCOPE)
  set(ZIRED_VERSION_DATE ${day} PARENT_SCOPE)
  set(ZIRED_RELEASE ${release} PARENT_SCOPE)
  set(ZIRED_COMMITS ${commits} PARENT_SCOPE)
  # A new commit, a checkout of another or a new entry gives a new version.
  set(watched ${source}/debian/changelog)
  if(git)
    zired_git_output(${source} head rev-parse --git-path HEAD)
    zired_git_output(${source} log_head rev-parse --git-path logs/HEAD)
    foreach(path ${head} ${log_head})
      get_filename_component(path ${path} ABSOLUTE BASE_DIR ${source})
      if(EXISTS ${path})
        list(APPEND watched ${path})
      endif()
    endforeach()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${watched})
endfunction()

# The maintainer of debian/control, who signs the entries a build writes.
function(zired_maintainer source out)
  file(STRINGS ${source}/debian/control line REGEX "^Maintainer: ")
  if(NOT line)
    message(FATAL_ERROR "${source}/debian/control names no Maintainer")
  endif()
  string(REGEX REPLACE "^Maintainer: *" "" line "${line}")
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

# Writes out: the source's debian/changelog with the build's own entry on
# top when commits came after the release.
function(zired_write_changelog source out)
  zired_version_parts(${source})
  file(READ ${source}/debian/changelog entries)
  if(commits GREATER 0)
    zired_maintainer(${source} maintainer)
    zired_time_texts(${seconds} rfc day)
    set(after "${commits} commits")
    if(commits EQUAL 1)
      set(after "1 commit")
    endif()
    set(entries "zired (${release}+${commits}.g${hash}) unstable; urgency=medium

  * Built from commit ${hash}, ${after} after the release ${release}.

 -- ${maintainer}  ${rfc}

${entries}")
  endif()
  file(WRITE ${out} "${entries}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED CHANGELOG)
  cmake_policy(VERSION 3.20)
  get_filename_component(SOURCE ${SOURCE} ABSOLUTE)
  zired_write_changelog(${SOURCE} ${CHANGELOG})
endif()
