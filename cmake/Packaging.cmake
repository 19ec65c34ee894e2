# The installable Debian package: `cpack -G DEB` in the build folder makes
# dagang_<version>_<arch>.deb.
#
# What it installs:
#   /opt/dagang/dagang             the executable
#   /opt/dagang/program/           the program folder as shipped (scripts,
#                                  init.sql, function.sql, Laporan/, photo/,
#                                  the export folders), read-only
#   /usr/bin/dagang                the start script (packaging/dagang.sh): the
#                                  program writes below its folder, so each
#                                  user runs in a folder of their own filled
#                                  from /opt/dagang/program
#   /etc/dagang/ip.txt             the workstation's server for every user
#                                  (a conffile: an upgrade keeps local edits);
#                                  the shop puts koneksi.ini and ca.pem beside
#                                  it (not shipped: each shop's own)
#   /usr/bin/dagang-server-setup   the server's setup, a link to the program
#                                  folder's server-setup.sh (which finds
#                                  init.sql and function.sql beside itself)
#   /usr/share/doc/dagang/README   the shop's three steps: server,
#                                  workstations, first login
#   the desktop entry and the icon
#   postinst: the group dagang, whose members may read koneksi.ini
# Destinations are relative to the packaging prefix "/", so the package
# holds exactly the paths above.

set(DAGANG_INSTALL_DIR opt/dagang)
set(DAGANG_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS dagang RUNTIME DESTINATION ${DAGANG_INSTALL_DIR})
# The shipped folder comes from the sources, not from build/program, which
# also holds a developer's ip.txt and whatever a test run left there. The
# Windows scripts and the placeholders that keep empty folders in the
# checkout stay out; the empty folders themselves are installed.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/program/ DESTINATION ${DAGANG_INSTALL_DIR}/program
  PATTERN "*.bat" EXCLUDE
  PATTERN ".keep" EXCLUDE
  PATTERN "*.sh" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(FILES ${PROGRAM_DIR}/init.sql ${PROGRAM_DIR}/function.sql DESTINATION ${DAGANG_INSTALL_DIR}/program)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/server-setup.sh DESTINATION ${DAGANG_INSTALL_DIR}/program)
install(PROGRAMS ${DAGANG_PACKAGING_DIR}/dagang.sh DESTINATION usr/bin RENAME dagang)
# Relative, so that an unpacked package's link leads into the same tree.
# A clean build folder has no packaging/ yet: make it before the link.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
file(CREATE_LINK ../../${DAGANG_INSTALL_DIR}/program/server-setup.sh
     ${CMAKE_BINARY_DIR}/packaging/dagang-server-setup SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/packaging/dagang-server-setup DESTINATION usr/bin)
install(FILES ${DAGANG_PACKAGING_DIR}/README DESTINATION usr/share/doc/dagang)
install(FILES ${DAGANG_PACKAGING_DIR}/ip.txt DESTINATION etc/dagang)
install(FILES ${DAGANG_PACKAGING_DIR}/dagang.desktop DESTINATION usr/share/applications)
install(FILES ${DAGANG_PACKAGING_DIR}/dagang.svg DESTINATION usr/share/icons/hicolor/scalable/apps)

set(DAGANG_CONFFILES ${CMAKE_BINARY_DIR}/packaging/conffiles)
file(WRITE ${DAGANG_CONFFILES} "/etc/dagang/ip.txt\n")
# The maintainer script must be executable inside the package.
file(COPY ${DAGANG_PACKAGING_DIR}/postinst DESTINATION ${CMAKE_BINARY_DIR}/packaging
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dagang)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Pengembang Dagang <dagang@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sistem dagang untuk usaha grosir dan distributor")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Katalog barang dengan harga dan stok per satuan, nota pembelian dan penjualan,\n"
  "piutang dan hutang, pecah satuan, kartu stok, barang titipan ke agen,\n"
  "pembukuan bulanan, cetak nota dan laporan, file transfer, backup dan restore.\n"
  "Beberapa komputer memakai satu database MariaDB.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the executable links come from dpkg-shlibdeps (Qt Core,
# Gui, Widgets, Sql, PrintSupport, Network, libsodium, libxlsxwriter, the C++
# runtime). Listed here is what it loads or runs without linking: the Qt
# MySQL driver (a plugin), the client tools the backup and restore
# scripts call, openssl (the server setup makes the shop's CA with it) and
# adduser (postinst's addgroup). The server may run on another machine:
# recommended only.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-mysql, mariadb-client, openssl, adduser")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mariadb-server, cups-client")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${DAGANG_CONFFILES} ${CMAKE_BINARY_DIR}/packaging/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
