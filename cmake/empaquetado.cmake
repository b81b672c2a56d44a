# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build tree writes zuk_VERSION_ARCH.deb, whose
# runtime dependencies dpkg-shlibdeps computes from the program's libraries; what the
# program opens without linking it is named here. scripts/empaqueta.sh builds it from a
# tree of its own, without the tests and the benchmarks.
set(CPACK_PACKAGE_NAME zuk)
set(CPACK_PACKAGE_VERSION ${ZUK_VERSION_DEBIAN})
set(CPACK_PACKAGE_VENDOR "Los desarrolladores de Zuk")
set(CPACK_PACKAGE_CONTACT ${ZUK_CONTACTO})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Charla con Vexo, tu compañero de conversación")
# Debian's control file wants the long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Zuk es un compañero de conversación en español. Vexo, su personaje, charla
contigo desde su propia ventana o en el terminal, define palabras de su
diccionario y aprende lo que le enseñas. Llamado por su nombre, obedece
órdenes: abre programas y páginas, mira el correo y busca en la web.]=])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Spanish spelling dictionaries that libhunspell reads are data, so no library names
# them; Qt's own Spanish texts (dialogs, menus, buttons) are opened at run time, and so is
# the platform plugin of a session with only Wayland, libcurl with the first mail
# operation (CURLOPT_PROTOCOLS_STR is 7.85's) and libespeak-ng with the first voice.
set(ZUK_DEPENDENCIAS_PAQUETE hunspell-es qt6-translations-l10n qt6-wayland "libcurl4 (>= 7.85.0)"
  "libespeak-ng1 (>= 1.51)")
list(JOIN ZUK_DEPENDENCIAS_PAQUETE ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zuk.example")
set(CPACK_GENERATOR DEB)
include(CPack)
