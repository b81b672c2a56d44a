# The Debian package: `cpack -G DEB` in the build tree writes zuk_VERSION_ARCH.deb, whose
# runtime dependencies dpkg-shlibdeps computes from the program's libraries, with the
# Spanish dictionaries added.
set(CPACK_PACKAGE_NAME zuk)
set(CPACK_PACKAGE_VENDOR "Los desarrolladores de Zuk")
set(CPACK_PACKAGE_CONTACT "Los desarrolladores de Zuk <contacto@zuk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Charla con Vexo, tu compañero de conversación")
set(CPACK_PACKAGE_DESCRIPTION
  "Zuk es un compañero de conversación en español. Vexo, su personaje, charla contigo desde su propia ventana, define palabras de su diccionario, aprende lo que le enseñas y, llamado por su nombre, obedece órdenes: abre programas y páginas, mira el correo y busca en la web.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Spanish spelling dictionaries that libhunspell reads: data, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hunspell-es")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zuk.example")
set(CPACK_GENERATOR DEB)
include(CPack)
