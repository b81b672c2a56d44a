// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/red/servidores.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zuk::prueba {
namespace {

using namespace std::chrono_literals;

// A loopback address in network byte order. Port 0 asks the kernel to choose a free port at bind
// time.
sockaddr_in local(std::uint16_t puerto) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(puerto);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// A server's or a tool's streams, which nobody reads.
const Arranque kCallado{"/dev/null", "/dev/null", "/dev/null", {}, {}};

// Runs a tool to its end with silent streams. Only a result of 0 from the wait of up to 20 s
// counts as success.
bool ejecuta(const std::vector<std::string>& args) {
  Hijo hijo(args, kCallado);
  return hijo.espera(20s) == 0;
}

// Dovecot's static userdb opens the mail as nobody, so the mailbox and home must belong to that
// user. The chown result is dropped: without the right to change owners, the run goes on with the
// files as they were.
void aNadie(const std::string& ruta) {
  const passwd* p = ::getpwnam("nobody");
  if (p) [[maybe_unused]]
    const int r = ::chown(ruta.c_str(), p->pw_uid, p->pw_gid);
}

}  // namespace

// Binds port 0, asks which number the kernel chose, and closes the socket so that the server under
// test can bind that number itself.
std::uint16_t puertoLibre() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = local(0);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(s);
  return ntohs(a.sin_port);
}

// Tries to connect until something accepts or the limit passes. A zero limit returns false without
// a try. The successful probe is a real connection that the server sees and that is closed at
// once.
bool esperaPuerto(std::uint16_t puerto, std::chrono::milliseconds limite) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  while (std::chrono::steady_clock::now() < fin) {
    // Each try gets a new socket, since one whose connect has failed cannot be relied on for
    // another.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = local(puerto);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    if (ok) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

DirectorioPar::DirectorioPar() {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a string
  // literal.
  char plantilla[] = "/tmp/zukred.XXXXXX";
  // mkdtemp makes the directory with mode 0700; it is widened below so that server processes
  // running as other users can reach their files.
  ruta_ = ::mkdtemp(plantilla);
  ::chmod(ruta_.c_str(), 0755);
}

DirectorioPar::~DirectorioPar() {
  // With an error code remove_all reports failures here instead of throwing from a destructor.
  std::error_code ec;
  std::filesystem::remove_all(ruta_, ec);
}

// Replaces any earlier content. The temporary stream is flushed and closed at the end of the
// statement, so the file is complete on return.
void escribe(const std::string& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string lee(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

ProcesoServidor::ProcesoServidor(const std::vector<std::string>& args) : hijo_(args, kCallado) {}

// Makes a CA, then a server key and request, then signs the request with the CA. Each step needs
// the files of the one before, and the first failure stops the chain. The server key is finally
// made readable for servers that run as another user.
bool hazCertificados(const std::string& dir) {
  const std::string ca = dir + "/ca.pem", cakey = dir + "/ca.key", csr = dir + "/servidor.csr";
  escribe(dir + "/ext.cnf", "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
  return ejecuta({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                  "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", cakey, "-out", ca, "-days",
                  "2", "-subj", "/CN=Zuk prueba CA"}) &&
         ejecuta({"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                  "-nodes", "-keyout", dir + "/servidor.key", "-out", csr, "-subj",
                  "/CN=127.0.0.1"}) &&
         ejecuta({"openssl", "x509", "-req", "-in", csr, "-CA", ca, "-CAkey", cakey,
                  "-CAcreateserial", "-out", dir + "/servidor.pem", "-days", "2", "-extfile",
                  dir + "/ext.cnf"}) &&
         ::chmod((dir + "/servidor.key").c_str(), 0644) == 0;
}

Dovecot::Dovecot(bool tls) : puerto_(puertoLibre()) {
  const std::string d = dir_.str();
  if (tls) {
    if (!hazCertificados(d)) return;
    ca_ = d + "/ca.pem";
    puertoTls_ = puertoLibre();
  }
  // The directories, the user file and the mailbox are all in place before the server starts.
  for (const char* sub : {"/run", "/state", "/mail", "/home"}) ::mkdir((d + sub).c_str(), 0755);
  aNadie(d + "/mail");
  aNadie(d + "/home");
  // The only account; stat() logs in with the same name and password.
  escribe(d + "/passwd", "ana:{PLAIN}secreta\n");
  std::string conf =
      "protocols = pop3\nlisten = 127.0.0.1\nbase_dir = @/run\nstate_dir = @/state\n"
      "log_path = @/dovecot.log\ninfo_log_path = @/dovecot.log\n"
      "default_internal_user = dovecot\ndefault_login_user = dovenull\n"
      "disable_plaintext_auth = no\nauth_failure_delay = 0\nauth_mechanisms = plain login\n"
      "mail_location = mbox:@/mail:INBOX=@/mail/inbox.mbox\n"
      "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN username_format=%u @/passwd\n}\n"
      "userdb {\n  driver = static\n  args = uid=nobody gid=nogroup home=@/home\n}\n"
      "service pop3-login {\n  chroot =\n  inet_listener pop3 {\n    address = 127.0.0.1\n"
      "    port = PUERTO\n  }\n  inet_listener pop3s {\n    address = 127.0.0.1\n    port = PUERTOTLS\n  }\n}\n"
      "service imap-login {\n  inet_listener imap {\n    port = 0\n  }\n}\n"
      "service anvil {\n  chroot =\n}\n";
  conf += tls ? "ssl = yes\nssl_cert = <@/servidor.pem\nssl_key = <@/servidor.key\n" : "ssl = no\n";
  // Every @ becomes the server's directory. The search resumes at the start of the inserted text,
  // so the loop ends only because that path holds no @ itself.
  for (auto p = conf.find('@'); p != std::string::npos; p = conf.find('@', p))
    conf.replace(p, 1, d);
  // PUERTO is also the beginning of PUERTOTLS; once the longer mark is replaced, a single PUERTO
  // remains, that of the plain listener.
  conf.replace(conf.find("PUERTOTLS"), 9, std::to_string(puertoTls_));
  conf.replace(conf.find("PUERTO"), 6, std::to_string(puerto_));
  escribe(d + "/dovecot.conf", conf);
  buzon({});
  proceso_ = std::make_unique<ProcesoServidor>(
      std::vector<std::string>{"/usr/sbin/dovecot", "-F", "-c", d + "/dovecot.conf"});
  listo_ = esperaPuerto(puerto_, 10s);
}

// Replaces the whole inbox. Each message gets the "From " line that opens an mbox entry and a
// newline after it; an empty list gives an empty file.
void Dovecot::buzon(const std::vector<std::string>& mensajes) {
  std::string mbox;
  for (const auto& m : mensajes)
    mbox += "From remitente@zuk.example Tue Dec 22 06:00:00 2026\n" + m + "\n";
  const std::string ruta = dir_.fichero("mail/inbox.mbox");
  // Written and given its owner under another name, then renamed, so that a reader finds either
  // the old mailbox or the complete new one.
  escribe(ruta + ".nuevo", mbox);
  aNadie(ruta + ".nuevo");
  std::filesystem::rename(ruta + ".nuevo", ruta);
}

// Logs in over plain POP3 and returns the STAT reply without its line end, such as "+OK 2 320" for
// two messages of 320 bytes. Empty if the connection fails.
std::string Dovecot::stat() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = local(puerto_);
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(s);
    return {};
  }
  const std::atomic<bool> nunca{false};
  // The greeting has to be consumed first, and each reply before the next order, or STAT would be
  // paired with an earlier answer.
  std::string r = leeHasta(s, "\r\n", 5s, nunca);
  for (const char* orden : {"USER ana\r\n", "PASS secreta\r\n"}) {
    envia(s, orden);
    leeHasta(s, "\r\n", 5s, nunca);
  }
  envia(s, "STAT\r\n");
  r = leeHasta(s, "\r\n", 5s, nunca);
  // QUIT ends the session properly, and waiting for its reply gives the server time to release the
  // mailbox.
  envia(s, "QUIT\r\n");
  leeHasta(s, "\r\n", 5s, nunca);
  ::close(s);
  return r.substr(0, r.find("\r\n"));
}

Aiosmtpd::Aiosmtpd(bool tls) : puerto_(puertoLibre()) {
  const std::string d = dir_.str();
  std::vector<std::string> args = {
      "/usr/bin/python3", "-m", "aiosmtpd", "-n", "-l", "127.0.0.1:" + std::to_string(puerto_)};
  if (tls) {
    if (!hazCertificados(d)) return;
    ca_ = d + "/ca.pem";
    args.insert(args.end(), {"--tlscert", d + "/servidor.pem", "--tlskey", d + "/servidor.key"});
  }
  // The maildir path is an argument for the Mailbox handler, which stores each accepted mail
  // there.
  args.insert(args.end(), {"-c", "aiosmtpd.handlers.Mailbox", d + "/maildir"});
  proceso_ = std::make_unique<ProcesoServidor>(args);
  listo_ = esperaPuerto(puerto_, 10s);
}

// Paths of the delivered mails, one file each, in no particular order. A maildir that does not
// exist yet gives an empty list.
std::vector<std::string> Aiosmtpd::recibidos() const {
  std::vector<std::string> r;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir_.fichero("maildir/new"), ec)) {
    r.push_back(e.path().string());
  }
  return r;
}

Lighttpd::Lighttpd() : puerto_(puertoLibre()) {
  const std::string d = dir_.str();
  ::mkdir((d + "/www").c_str(), 0755);
  // The empty extension at the end of the MIME table covers paths such as /search, which are then
  // served as HTML.
  escribe(d + "/lighttpd.conf",
          "server.document-root = \"" + d +
              "/www\"\nserver.bind = \"127.0.0.1\"\n"
              "server.port = " +
              std::to_string(puerto_) + "\nserver.errorlog = \"" + d +
              "/error.log\"\nserver.pid-file = \"" + d +
              "/lighttpd.pid\"\n"
              // The search's query carries Windows-1252 bytes, which URL normalisation refuses.
              "server.http-parseopts = ( \"url-normalize\" => \"disable\" )\n"
              // Files change under it within a second; every request reads them afresh.
              "server.stat-cache-engine = \"disable\"\n"
              "mimetype.assign = (\".html\" => \"text/html\", \".txt\" => \"text/plain\", "
              "\"\" => \"text/html\")\n");
  proceso_ = std::make_unique<ProcesoServidor>(
      std::vector<std::string>{"/usr/sbin/lighttpd", "-D", "-f", d + "/lighttpd.conf"});
  listo_ = esperaPuerto(puerto_, 10s);
}

// The path starts with a slash: /zuk/version.txt lands in www/zuk, which is created if needed.
void Lighttpd::fichero(const std::string& ruta, const std::string& contenido) {
  const std::filesystem::path p = dir_.str() + "/www" + ruta;
  std::filesystem::create_directories(p.parent_path());
  escribe(p.string(), contenido);
  ::chmod(p.c_str(), 0644);
}

// The socket is already listening when the constructor returns, so clients may connect at once,
// even before the thread first polls.
ServidorPropio::ServidorPropio(Atiende atiende) {
  escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
  const int si = 1;
  ::setsockopt(escucha_, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
  sockaddr_in a = local(0);
  ::bind(escucha_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(escucha_, 16);
  socklen_t n = sizeof a;
  ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&a), &n);
  puerto_ = ntohs(a.sin_port);
  // Connections are served one at a time; others wait in the backlog until the current handler
  // returns.
  hilo_ = std::thread([this, atiende = std::move(atiende)] {
    while (!parada_) {
      pollfd p{escucha_, POLLIN, 0};
      // The short poll lets the thread notice parada_ within about 20 ms when nobody connects.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(escucha_, nullptr, nullptr);
      if (c < 0) continue;
      ++conexiones_;
      // The handler borrows the descriptor, which is closed here. It must return soon after the
      // flag is raised, since the destructor waits for it.
      atiende(c, parada_);
      ::close(c);
    }
  });
}

ServidorPropio::~ServidorPropio() {
  // Flag, join, close: the listening descriptor stays open until the thread has stopped using it.
  parada_ = true;
  hilo_.join();
  ::close(escucha_);
}

// Loops because send may take only part of the bytes. A peer that has gone ends the sending
// quietly, and MSG_NOSIGNAL prevents SIGPIPE.
void envia(int fd, const std::string& bytes) {
  std::size_t hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + hecho, bytes.size() - hecho, MSG_NOSIGNAL);
    if (n <= 0) return;
    hecho += static_cast<std::size_t>(n);
  }
}

// Returns all that was read, which may run past the terminator, or stop short of it on end of
// file, error, time limit or stop flag. Callers that care must look for the terminator themselves.
std::string leeHasta(int fd, const std::string& fin, std::chrono::milliseconds limite,
                     const std::atomic<bool>& parada) {
  std::string r;
  const auto hasta = std::chrono::steady_clock::now() + limite;
  // The whole text is searched each time, so a terminator split between two reads is still found.
  while (!parada && r.find(fin) == std::string::npos && std::chrono::steady_clock::now() < hasta) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    char b[4096];
    const ssize_t n = ::read(fd, b, sizeof b);
    if (n <= 0) break;
    r.append(b, static_cast<std::size_t>(n));
  }
  return r;
}

// Sleeps in 5 ms steps so that a raised flag cuts the wait short.
void duerme(std::chrono::milliseconds tiempo, const std::atomic<bool>& parada) {
  const auto hasta = std::chrono::steady_clock::now() + tiempo;
  while (!parada && std::chrono::steady_clock::now() < hasta) std::this_thread::sleep_for(5ms);
}

}  // namespace zuk::prueba
