# Writes the machine-wide key store that Quenzo's about box reads. When a system
# information program is installed, its path is recorded under the key the about
# box looks up first.
set(store "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUENZO_CONFIG_SUBDIR}/registry.reg")
find_program(QUENZO_SYSINFO NAMES hardinfo NO_CACHE)

set(content "; Machine-wide values read by Quenzo. Written by the install step.\n")
if(QUENZO_SYSINFO)
    string(APPEND content
        "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
        "\"PATH\"=\"${QUENZO_SYSINFO}\"\n")
endif()
message(STATUS "Installing: ${store}")
file(WRITE "${store}" "${content}")
