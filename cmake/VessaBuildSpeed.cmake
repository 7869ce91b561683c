# Build speed: ccache when installed, and precompiled Qt headers.
#
# ccache goes in as the compiler launcher unless one is set already (a plain "ccache", as older
# set-ups passed, is taken over so that it gets the settings below). Paths are hashed relative to
# the checkout and without the working folder, so another clone or work tree of the same sources,
# built in a folder inside it, reuses the same cache entries. Precompiled headers need the two
# sloppiness settings ccache asks for: it cannot see macros or __TIME__ inside the compiled header.
# The header files' times are left out too: a clone's header is newer than the cache entry made
# from another clone's; their contents are still hashed. A compiled header is well over 100 MB and
# every source of its target reads it: the inode cache hashes it once, not once per source.
option(VESSA_CCACHE "Compile through ccache when it is installed" ON)
find_program(CCACHE_PROGRAM ccache)
find_program(VESSA_ENV_PROGRAM env)
# A cache size given when configuring (scripts/build.sh gives one) holds for later builds too: a
# compilation that believes the cache smaller trims it, for every build sharing it.
if(VESSA_CCACHE AND CCACHE_PROGRAM AND VESSA_ENV_PROGRAM)
    set(ccache_settings CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_INODECACHE=1)
    if(DEFINED ENV{CCACHE_MAXSIZE})
        set(VESSA_CCACHE_MAXSIZE $ENV{CCACHE_MAXSIZE} CACHE STRING "ccache's cache size for this build" FORCE)
    endif()
    if(VESSA_CCACHE_MAXSIZE)
        list(APPEND ccache_settings CCACHE_MAXSIZE=${VESSA_CCACHE_MAXSIZE})
    endif()
    foreach(lang C CXX)
        if(NOT CMAKE_${lang}_COMPILER_LAUNCHER OR CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "^(.*/)?ccache$")
            set(CMAKE_${lang}_COMPILER_LAUNCHER ${VESSA_ENV_PROGRAM} ${ccache_settings} ${CCACHE_PROGRAM})
        endif()
    endforeach()
endif()

# Linking. A program or test loads the shared libraries it links when it starts, so a library whose
# interface did not change need not relink them: a changed header recompiles its users, and they
# relink then. Without this, touching one source of the toolkit relinked every test.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# lld, when installed, links in half the CPU time of the default linker here and uses several cores
# for the large libraries.
option(VESSA_LLD "Link with lld when it is installed" ON)
find_program(VESSA_LLD_PROGRAM ld.lld)
if(VESSA_LLD AND VESSA_LLD_PROGRAM)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld VESSA_LINKER_TAKES_LLD)
    if(VESSA_LINKER_TAKES_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Qt headers most of a target's sources include (measured by the sources' include lists), compiled
# once per target. Only headers that no QT_<module>_LIB or other per-target macro changes: QtTest's
# headers look at the linked modules and at QTEST_QPA_MOUSE_HANDLING, which a test may define before
# including them, so they stay out.
# A compiled header is well over 100 MB and every source using it maps it, which costs system time,
# more so with many compilations at once: it pays where a source parses many Qt headers (the
# libraries' sources and the tests), not in the tests' near-empty moc units, which go without.
# Measured on a clean build of the whole tree (eight cores, ccache off) it saves 2 to 7 % of the
# wall time and of the CPU time; -DVESSA_PRECOMPILED_HEADERS=OFF turns it off.
option(VESSA_PRECOMPILED_HEADERS "Precompile the common Qt headers" ON)

set(VESSA_COMMON_QT_HEADERS
    <QString> <QStringList> <QList> <QVector> <QMap> <QHash> <QSet> <QVariant> <QObject> <QPointer>
    <QSharedPointer> <QLocale> <QDateTime> <QFile> <QUrl> <QRegularExpression> <QAbstractItemModel>
    <QIcon> <QPixmap> <QImage> <QFont> <QFontMetrics> <QColor> <QBrush> <QPen> <QTransform> <QEvent>
    <QValidator> <QWidget> <QFrame> <QAbstractButton> <QStyle> <QStyleOption>)

# vessa_precompile_qt_headers(<target> [headers...]): the common headers and the given ones.
# Any source that cannot use the compiled header (its flags differ) is reported by -Winvalid-pch.
function(vessa_precompile_qt_headers target)
    if(NOT VESSA_PRECOMPILED_HEADERS)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${VESSA_COMMON_QT_HEADERS} ${ARGN})
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
endfunction()

# vessa_reuse_precompiled_headers(<target> <host>): the host's compiled header, for targets built
# with the same flags as the host.
function(vessa_reuse_precompiled_headers target host)
    if(NOT VESSA_PRECOMPILED_HEADERS)
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
endfunction()
