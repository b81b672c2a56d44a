// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/wayland/sesion_wayland.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zuk::prueba {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

// The same number is spelled out in kComoNadie and the two must agree: what is given to kNadie
// with chown is used by programs started through kComoNadie.
constexpr uid_t kNadie = 65534;
const std::vector<std::string> kComoNadie{"setpriv", "--reuid=65534", "--regid=65534",
                                          "--clear-groups"};

void escribe(const std::string& ruta, const std::string& texto) { std::ofstream(ruta) << texto; }

// A file that cannot be opened reads as an empty string. The constructor relies on this when sway
// never wrote its file: the three names then stay empty.
std::string lee(const std::string& ruta) {
  std::ifstream f(ruta);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The tree of sway's windows, flattened: every window with that title.
void recorre(const QJsonObject& nodo, const std::optional<QString>& titulo,
             std::vector<VentanaSway>& halladas) {
  const QString nombre = nodo[QStringLiteral("name")].toString();
  // Only windows carry a "shell" in sway's tree; outputs, workspaces and plain containers are
  // passed over but still searched below.
  if (nodo.contains(QStringLiteral("shell")) && (!titulo || nombre == *titulo)) {
    const QJsonObject r = nodo[QStringLiteral("rect")].toObject();
    halladas.push_back({nombre.toStdString(),
                        nodo[QStringLiteral("shell")].toString().toStdString(),
                        r[QStringLiteral("x")].toInt(), r[QStringLiteral("y")].toInt(),
                        r[QStringLiteral("width")].toInt(), r[QStringLiteral("height")].toInt(),
                        nodo[QStringLiteral("type")].toString() == QStringLiteral("floating_con"),
                        nodo[QStringLiteral("sticky")].toBool()});
  }
  // Floating windows hang from a list of their own, so both are walked. A missing list reads as an
  // empty array, which ends the recursion at the leaves.
  for (const char* hijos : {"nodes", "floating_nodes"}) {
    for (const auto& h : nodo[QLatin1String(hijos)].toArray()) {
      recorre(h.toObject(), titulo, halladas);
    }
  }
}





}  // namespace

bool SesionSway::posible() { return ::geteuid() == 0; }

// Any early return leaves wayland_ empty, and that is what lista() tests; it is therefore set
// last, once sway has answered.
SesionSway::SesionSway(bool conReglas) {
  if (!posible()) return;
  char plantilla[] = "/tmp/zuk-wayland-XXXXXX";
  if (!::mkdtemp(plantilla)) return;
  dir_ = plantilla;
  // mkdtemp makes the directory for its owner alone, here root, so without this sway could neither
  // read its configuration nor create its sockets there.
  if (::chown(dir_.c_str(), kNadie, kNadie) != 0) return;
  std::ostringstream conf;
  // std::hex turns kFondo into the digits 3a7f5c that sway expects. Nothing pads them, so the
  // colour needs a first digit other than zero.
  conf << std::hex << "output HEADLESS-1 mode 1024x768 bg #" << kFondo << " solid_color\n"
       << "xwayland enable\n"
       << (conReglas ? "include " ZUK_REGLAS_SWAY "\n" : "") << "exec " << dir_ << "/listo.sh\n";
  escribe(dir_ + "/sway.conf", conf.str());
  // Once sway runs its configuration's commands, it tells where its clients connect.
  escribe(dir_ + "/listo.sh",
          "#!/bin/sh\nprintf '%s\\n%s\\n%s\\n' \"$WAYLAND_DISPLAY\" "
          "\"$DISPLAY\" \"$SWAYSOCK\" > \"$HOME/listo.tmp\" && "
          "mv \"$HOME/listo.tmp\" \"$HOME/listo\"\n");
  ::chmod((dir_ + "/listo.sh").c_str(), 0755);

  // In its own namespaces, an empty /tmp/.X11-unix: no other server's sockets, and
  // XWayland's own, abstract ones included, seen by no one outside.
  std::vector<std::string> args{
      "unshare",
      "--mount",
      "--net",
      "--",
      "sh",
      "-c",
      "mkdir -p /tmp/.X11-unix && mount -t tmpfs -o mode=1777 zuk-x11 /tmp/.X11-unix && "
      "exec \"$@\"",
      "sh"};
  // Privileges are dropped only here, after the mount, which needs root. The "sh" just before is
  // the script's $0, so "$@" starts at setpriv. Each program in the chain replaces itself with the
  // next, so the process keeps its pid down to sway, and orden can enter the namespaces by it.
  args.insert(args.end(), kComoNadie.begin(), kComoNadie.end());
  args.insert(args.end(),
              {"env", "-i", "HOME=" + dir_, "XDG_RUNTIME_DIR=" + dir_, "PATH=/usr/bin:/bin",
               "WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman", "sway",
               "-c", dir_ + "/sway.conf"});
  sway_.emplace(args, dir_ + "/sway.out");
  const std::string listo = dir_ + "/listo";
  // Stops early if sway dies. The script renames its finished file into place, so once listo
  // exists its three lines are complete.
  esperaQue([&] { return fs::exists(listo) || !sway_->vivo(); }, seconds(20));
  std::istringstream lineas(lee(listo));
  std::string wayland;
  std::getline(lineas, wayland);
  std::getline(lineas, display_);
  std::getline(lineas, ipc_);
  if (!display_.empty() && !ipc_.empty()) wayland_ = wayland;
}

SesionSway::~SesionSway() {
  // sway goes first, as it still uses the directory. The error_code overload below reports a
  // failed removal without throwing from the destructor.
  sway_.reset();
  if (!dir_.empty()) {
    std::error_code e;
    fs::remove_all(dir_, e);
  }
}

std::string SesionSway::error() const {
  return "sway did not start: " + lee(dir_ + "/sway.out.err");
}

std::string SesionSway::directorio(const std::string& nombre) const {
  const std::string d = dir_ + "/" + nombre;
  fs::create_directories(d);
  // The directory was made by root; without the change of owner the programs run as nobody could
  // not write in it.
  if (::chown(d.c_str(), kNadie, kNadie) != 0) return {};
  return d;
}

std::vector<std::string> SesionSway::orden(const std::vector<std::string>& args, bool conX) const {
  // Both namespaces are needed: the mount one holds the private /tmp/.X11-unix, the network one
  // XWayland's abstract socket. nsenter comes before setpriv because entering them takes root.
  std::vector<std::string> o{"nsenter", "-t", std::to_string(sway_ ? sway_->pid() : 0), "-m", "-n"};
  o.insert(o.end(), kComoNadie.begin(), kComoNadie.end());
  o.insert(o.end(), {"env", "-i", "HOME=" + dir_, "XDG_RUNTIME_DIR=" + dir_, "PATH=/usr/bin:/bin",
                     "LANG=C.UTF-8", "WAYLAND_DISPLAY=" + wayland_, "SWAYSOCK=" + ipc_});
  if (conX) o.push_back("DISPLAY=" + display_);
  // A sanitised build's programs keep the options the suite was run with; whole stacks,
  // for the leaks of Mesa's EGL driver, which it unloads, to be told by their callers.
  for (const char* opciones : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* valor = std::getenv(opciones)) {
      // env -i has cleared these, so they are passed by hand. Only ASAN_OPTIONS starts with 'A': a
      // value of "detect_leaks=1" becomes "detect_leaks=1:fast_unwind_on_malloc=0".
      o.push_back(std::string(opciones) + "=" + valor +
                  (opciones[0] == 'A' ? ":fast_unwind_on_malloc=0" : ""));
    }
  }
  o.insert(o.end(), args.begin(), args.end());
  return o;
}

std::string SesionSway::salida(const std::vector<std::string>& args) const {
  return salidaDe(orden(args), {"", "", "/dev/null", {}, {}});
}

std::vector<VentanaSway> SesionSway::ventanas(const std::optional<std::string>& titulo) const {
  // A reply that is not JSON gives a null document, whose object is empty, so the result is an
  // empty list, the same as with no windows.
  const QJsonDocument arbol = QJsonDocument::fromJson(
      QByteArray::fromStdString(salida({"swaymsg", "-r", "-t", "get_tree"})));
  std::vector<VentanaSway> halladas;
  recorre(arbol.object(), titulo ? std::optional(QString::fromStdString(*titulo)) : std::nullopt,
          halladas);
  return halladas;
}

std::string SesionSway::titulos() const {
  std::string t;
  for (const VentanaSway& v : ventanas()) t += (t.empty() ? "" : ", ") + v.titulo;
  return t;
}

std::optional<VentanaSway> SesionSway::ventana(const std::string& titulo) const {
  std::vector<VentanaSway> v;
  // Each try refills v, so on success it holds the very list that ended the wait and front() is
  // valid. Two windows with the same title keep it waiting.
  if (!esperaQue([&] { return (v = ventanas(titulo)).size() == 1; })) return std::nullopt;
  return v.front();
}

QImage SesionSway::captura(const std::string& fichero) const {
  const std::string propia = directorio("capturas") + "/pantalla.png";
  // Removes the previous picture, so that a failed grim gives a null image and not an old screen.
  // grim runs as nobody and writes in the session's directory; the copy to fichero is made by this
  // process.
  fs::remove(propia);
  salida({"grim", propia});
  QImage imagen(QString::fromStdString(propia));
  fs::create_directories(fs::path(fichero).parent_path());
  imagen.save(QString::fromStdString(fichero));
  return imagen;
}

void SesionSway::teclea(const std::string& linea) const {
  // wtype makes a keyboard of its own at each run, and XWayland takes its keymap a
  // moment later without telling anyone: with no pause before it, the first key is lost
  // (a modifier pressed first does not help). The pause is wtype's own.
  salida({"wtype", "-s", "300", "-d", "20", linea, "-k", "Return"});
}

std::pair<int, int> SesionSway::tamano() const {
  // The root node's rectangle spans the layout: 1024 by 768 with the one output configured above,
  // or 0 by 0 if the reply cannot be parsed.
  const QJsonObject r = QJsonDocument::fromJson(
                            QByteArray::fromStdString(salida({"swaymsg", "-r", "-t", "get_tree"})))
                            .object()[QStringLiteral("rect")]
                            .toObject();
  return {r[QStringLiteral("width")].toInt(), r[QStringLiteral("height")].toInt()};
}

Puntero::Puntero(const SesionSway& sesion) {
  if (!sesion.lista()) return;
  const auto [ancho, alto] = sesion.tamano();
  const std::vector<std::string> args =
      sesion.orden({ZUK_PUNTERO, std::to_string(ancho), std::to_string(alto)});
  // One pipe each way: haciaEl carries the orders to the helper's standard input, desdeEl brings
  // its answers back.
  int haciaEl[2], desdeEl[2];
  if (::pipe(haciaEl) != 0) return;
  if (::pipe(desdeEl) != 0) {
    ::close(haciaEl[0]);
    ::close(haciaEl[1]);
    return;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(haciaEl[0], 0);
    ::dup2(desdeEl[1], 1);
    // The child must not keep haciaEl[1]: holding the writing end of its own input, it would never
    // see the end of file that the destructor counts on.
    for (int fd : {haciaEl[0], haciaEl[1], desdeEl[0], desdeEl[1]}) ::close(fd);
    ejecutaEnHijo(args);
  }
  ::close(haciaEl[0]);
  ::close(desdeEl[1]);
  entrada_ = haciaEl[1];
  salida_ = desdeEl[0];
}

Puntero::~Puntero() {
  if (entrada_ >= 0) ::close(entrada_);
  if (salida_ >= 0) ::close(salida_);
  // Its input closed, it ends by itself.
  if (pid_ > 0 && !esperaHijo(pid_, seconds(3))) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

bool Puntero::orden(const std::string& linea) {
  if (entrada_ < 0) return false;
  const std::string l = linea + "\n";
  if (::write(entrada_, l.data(), l.size()) != static_cast<ssize_t>(l.size())) return false;
  // One answer is read for each line sent, so orders and answers stay paired. "ok" comes after the
  // helper's round trip, so the compositor has handled the step by then.
  return leeLinea(salida_, seconds(5)) == "ok";
}

bool Puntero::mueve(int x, int y) {
  return orden("mueve " + std::to_string(x) + " " + std::to_string(y));
}
bool Puntero::pulsa() { return orden("pulsa"); }
bool Puntero::suelta() { return orden("suelta"); }

unsigned color(const QImage& imagen, int x, int y) {
  if (!imagen.valid(x, y)) return 0;
  // Drops the alpha byte: 0xff3a7f5c becomes 0x3a7f5c, which can be compared with kFondo. The 0
  // for a point outside the picture looks the same as black.
  return imagen.pixel(x, y) & 0xffffffu;
}

bool parecido(unsigned a, unsigned b, int tolerancia) {
  for (int desplazamiento : {0, 8, 16}) {
    // Signed, since the difference of two unsigned values would wrap. With a tolerance of 3,
    // 0x3a7f5c and 0x3c7f5c match (red 58 and 60), but 0x3e7f5c does not (62).
    const int ca = static_cast<int>((a >> desplazamiento) & 0xffu);
    const int cb = static_cast<int>((b >> desplazamiento) & 0xffu);
    if (std::abs(ca - cb) > tolerancia) return false;
  }
  return true;
}

}  // namespace zuk::prueba
