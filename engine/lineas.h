// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reading and writing, and the CR LF lines of the system's files.
//
// Reading takes regular files only (a link to one counts), each bounded by a size that
// no real file of its kind comes near, so that a link to a device, a FIFO or a runaway
// file can neither hang the program nor fill its memory. Writing never goes through
// what is at the path: the bytes go to a new file beside it, which is then renamed into
// place, so a link there is replaced, never followed, and a cut write leaves the old
// file whole.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

// Splits file contents into lines. A line ends at LF; a CR just before the LF belongs
// to the line end. A last line without its end still counts; an empty text has no lines.
std::vector<std::string> partirLineas(std::string_view contenido);

// Where each line of partirLineas lies in the contents, without copying them.
struct Tramo {
  std::size_t inicio = 0, largo = 0;
};
std::vector<Tramo> tramosDeLineas(std::string_view contenido);

// Each line followed by CR LF.
std::string unirLineas(const std::vector<std::string>& lineas);

// Upper bounds of what is read, by kind of file.
inline constexpr std::size_t kMiB = std::size_t{1} << 20;
inline constexpr std::size_t kMaxPatrones = 64 * kMiB;  // bot.qzml, botnc.qzml
inline constexpr std::size_t kMaxDiccionario = 64 * kMiB;
inline constexpr std::size_t kMaxAjustes = 64 * kMiB;        // zuk.ini
inline constexpr std::size_t kMaxServicios = 1 * kMiB;       // servicios.conf
inline constexpr std::size_t kMaxConversacion = 512 * kMiB;  // a saved conversation
inline constexpr std::size_t kMaxGeneral = 64 * kMiB;        // anything else

// Errno-like codes of a path that is there but is not a regular file, and of a
// symbolic link that leads nowhere.
inline constexpr int kNoEsFicheroNormal = -1;
inline constexpr int kEnlaceRoto = -2;

// Opens the file for reading when it is a regular file, without blocking on a FIFO or
// a device on the way; the descriptor, or -1 with error set to an errno value or
// kNoEsFicheroNormal. The caller closes the descriptor.
int abreFicheroNormal(const std::string& ruta, int& error);

// What is at ruta: 0 for nothing, a regular file or a link to one; kEnlaceRoto for a
// link to nothing; kNoEsFicheroNormal for anything else.
int rutaAjena(const std::string& ruta);

// Appends everything left to read from the descriptor, but never more than limite
// bytes: 0, EFBIG when there was more, or the errno of the failure.
int leeDescriptor(int fd, std::string& bytes, std::size_t limite);

// The outcome of reading a whole file.
struct LecturaFichero {
  std::optional<std::string> datos;  // the bytes, when they could be read
  int error = 0;  // errno, kNoEsFicheroNormal or EFBIG (larger than limite), on failure
};
LecturaFichero leeFicheroEntero(const std::string& ruta, std::size_t limite);

// The whole file, or nothing when it cannot be read as LecturaFichero describes.
std::optional<std::string> leeFichero(const std::string& ruta, std::size_t limite = kMaxGeneral);

// Writes every byte to the descriptor, retrying short writes; false with errno set.
bool escribeTodo(int fd, std::string_view bytes);

// The number of lines partirLineas would find in the regular file, counted as it is
// read, block by block; nothing when it cannot be read.
std::optional<std::size_t> cuentaLineas(const std::string& ruta);

// How a file is written.
struct ModoEscritura {
  unsigned permisos = 0644;  // of the new file, whatever the umask
  bool aDisco = false;       // flushed to the disk, with its directory, before it counts
};

// Replaces whatever is at ruta (nothing, a file or a link) by a new file holding the
// bytes, through a temporary file ".NAME.XXXXXX" in the same directory that is renamed
// over ruta. On failure the temporary file is gone and ruta is as it was. Returns 0 or
// the errno of the failure.
int reemplazaFichero(const std::string& ruta, std::string_view bytes, ModoEscritura modo = {});

// reemplazaFichero with the default mode; false on any failure.
bool escribeFichero(const std::string& ruta, std::string_view bytes);

// A short Spanish reason (Windows-1252) for an errno value ("permiso denegado", "no
// queda espacio en el disco", ...) or for one of the codes above.
std::string motivoError(int error);

// The sentence with the reason of the failure before its final stop:
// "No se puede abrir X." becomes "No se puede abrir X: no existe."
std::string conMotivo(std::string frase, int error);

// True when the temporary file name is one that reemplazaFichero makes for one of the
// names: "." + name + "." + six letters or digits.
bool esTemporalDe(std::string_view fichero, std::string_view nombre);

}  // namespace zuk
