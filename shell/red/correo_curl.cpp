// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/red/correo_curl.h"

#include <memory>
#include <string>

#include "engine/cp1252.h"
#include "services/comprobacion_correo.h"
#include "shell/red/biblioteca_curl.h"

namespace zuk {
namespace {

// Greeting, capabilities and the STAT answer are a few short lines; more is garbage.
constexpr std::size_t kMaxCabeceras = 64u << 10;

struct Curl {
  explicit Curl(const BibliotecaCurl& b) : c(b), h(b.easy_init()) {}
  ~Curl() { c.easy_cleanup(h); }
  Curl(const Curl&) = delete;
  Curl& operator=(const Curl&) = delete;
  const BibliotecaCurl& c;
  CURL* h;
};
struct Url {
  explicit Url(const BibliotecaCurl& b) : c(b), u(b.url()) {}
  ~Url() { c.url_cleanup(u); }
  Url(const Url&) = delete;
  Url& operator=(const Url&) = delete;
  const BibliotecaCurl& c;
  CURLU* u;
};

struct LineasPop {
  std::string ultimoOk;
  std::size_t total = 0;
};

std::size_t alCabecera(char* datos, std::size_t, std::size_t n, void* usuario) {
  auto* l = static_cast<LineasPop*>(usuario);
  l->total += n;
  if (l->total > kMaxCabeceras) return 0;  // aborts the transfer
  const std::string linea(datos, n);
  if (linea.rfind("+OK", 0) == 0) l->ultimoOk = linea;
  return n;
}

int alProgreso(void* parada, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(parada)->load() ? 1 : 0;
}

// The URL from its parts, so that no character of a setting can change what it names.
bool ponUrl(const Url& url, const char* esquema, const std::string& servidor, std::uint16_t puerto,
            const std::string& ruta = {}) {
  const std::string p = std::to_string(puerto);
  const auto pon = url.c.url_set;
  CURLU* u = url.u;
  return !servidor.empty() && pon(u, CURLUPART_SCHEME, esquema, 0) == CURLUE_OK &&
         pon(u, CURLUPART_HOST, servidor.c_str(), 0) == CURLUE_OK &&
         pon(u, CURLUPART_PORT, p.c_str(), 0) == CURLUE_OK &&
         pon(u, CURLUPART_PATH, ("/" + ruta).c_str(), CURLU_URLENCODE) == CURLUE_OK;
}

// The scheme and the protocol libcurl may speak: "pop3s"/"smtps" is TLS from the first
// byte, the plain scheme with the upgrade required or, by the user's choice, refused.
std::string esquema(const char* plano, Cifrado c) {
  return c == Cifrado::tls ? std::string(plano) + "s" : std::string(plano);
}

void comunes(const Curl& curl, Cifrado cifrado, const std::string& certificados,
             std::chrono::milliseconds limite, const std::atomic<bool>& parada) {
  const auto opcion = curl.c.easy_setopt;
  CURL* h = curl.h;
  opcion(h, CURLOPT_NOSIGNAL, 1L);
  // Never CURLUSESSL_TRY: a server, or anyone on the path, that leaves STLS out would
  // then receive the password in clear.
  opcion(h, CURLOPT_USE_SSL,
         static_cast<long>(cifrado == Cifrado::ninguno ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  opcion(h, CURLOPT_SSL_VERIFYPEER, 1L);
  opcion(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!certificados.empty()) opcion(h, CURLOPT_CAINFO, certificados.c_str());
  opcion(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limite.count()));
  opcion(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limite.count()));
  opcion(h, CURLOPT_NOPROGRESS, 0L);
  opcion(h, CURLOPT_XFERINFOFUNCTION, alProgreso);
  opcion(h, CURLOPT_XFERINFODATA, &parada);
}

bool sinConexion(CURLcode c) {
  return c == CURLE_COULDNT_CONNECT || c == CURLE_OPERATION_TIMEDOUT ||
         c == CURLE_COULDNT_RESOLVE_PROXY;
}

// The upgrade refused or not offered, a handshake that failed, a certificate that does
// not verify: in every case nothing secret went out.
bool sinCifrado(CURLcode c) {
  return c == CURLE_USE_SSL_FAILED || c == CURLE_SSL_CONNECT_ERROR ||
         c == CURLE_PEER_FAILED_VERIFICATION || c == CURLE_SSL_CACERT_BADFILE;
}

FinPop finPop(CURLcode c) {
  if (c == CURLE_COULDNT_RESOLVE_HOST || c == CURLE_URL_MALFORMAT) return FinPop::servidorInvalido;
  if (c == CURLE_LOGIN_DENIED) return FinPop::autenticacion;
  if (sinCifrado(c)) return FinPop::sinCifrado;
  if (sinConexion(c)) return FinPop::fallaConexion;
  return FinPop::fallo;
}

}  // namespace

ResultadoPop compruebaPopCurl(const PeticionPop& cuenta, const std::atomic<bool>& parada) {
  const BibliotecaCurl* c = bibliotecaCurl();
  if (!c) return {FinPop::fallo};
  Url url(*c);
  const std::string pop = esquema("pop3", cuenta.cifrado);
  if (!ponUrl(url, pop.c_str(), aUtf8(cuenta.servidor), cuenta.puerto)) {
    return {FinPop::servidorInvalido};
  }
  Curl curl(*c);
  const auto opcion = c->easy_setopt;
  const std::string usuario = aUtf8(cuenta.usuario), clave = aUtf8(cuenta.clave);
  LineasPop lineas;
  opcion(curl.h, CURLOPT_CURLU, url.u);
  opcion(curl.h, CURLOPT_PROTOCOLS_STR, pop.c_str());
  opcion(curl.h, CURLOPT_USERNAME, usuario.c_str());
  opcion(curl.h, CURLOPT_PASSWORD, clave.c_str());
  // STAT answers on its status line alone; without NOBODY libcurl would wait for a "."
  opcion(curl.h, CURLOPT_CUSTOMREQUEST, "STAT");
  opcion(curl.h, CURLOPT_NOBODY, 1L);
  opcion(curl.h, CURLOPT_HEADERFUNCTION, alCabecera);
  opcion(curl.h, CURLOPT_HEADERDATA, &lineas);
  comunes(curl, cuenta.cifrado, cuenta.certificados, cuenta.limite, parada);
  const CURLcode fin = c->easy_perform(curl.h);
  if (fin != CURLE_OK) return {finPop(fin)};
  // The last "+OK" line is STAT's: QUIT comes only at the cleanup, after this.
  return leeStat(lineas.ultimoOk).value_or(ResultadoPop{FinPop::fallo});
}

FinEnvio enviaCurl(const CorreoSaliente& m, const std::atomic<bool>& parada) {
  const BibliotecaCurl* c = bibliotecaCurl();
  if (!c) return FinEnvio::fallo;
  Url url(*c);
  // The path names the EHLO greeting's identity.
  const std::string smtp = esquema("smtp", m.cifrado);
  if (!ponUrl(url, smtp.c_str(), m.servidor, m.puerto, m.saludo)) return FinEnvio::fallaConexion;
  Curl curl(*c);
  const auto opcion = c->easy_setopt;
  opcion(curl.h, CURLOPT_CURLU, url.u);
  opcion(curl.h, CURLOPT_PROTOCOLS_STR, smtp.c_str());
  const std::string de = "<" + m.remitente + ">";
  opcion(curl.h, CURLOPT_MAIL_FROM, de.c_str());
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> para(
      c->slist_append(nullptr, ("<" + m.destinatario + ">").c_str()), c->slist_free_all);
  opcion(curl.h, CURLOPT_MAIL_RCPT, para.get());
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> cabeceras(nullptr, c->slist_free_all);
  for (std::size_t i = 0; i < m.cabeceras.size();) {
    auto fin = m.cabeceras.find("\r\n", i);
    if (fin == std::string::npos) fin = m.cabeceras.size();
    cabeceras.reset(c->slist_append(cabeceras.release(), m.cabeceras.substr(i, fin - i).c_str()));
    i = fin + 2;
  }
  opcion(curl.h, CURLOPT_HTTPHEADER, cabeceras.get());
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(c->mime_init(curl.h), c->mime_free);
  curl_mimepart* cuerpo = c->mime_addpart(mime.get());
  c->mime_data(cuerpo, m.cuerpo.data(), m.cuerpo.size());
  c->mime_type(cuerpo, ("text/plain; charset=" + m.juego).c_str());
  c->mime_encoder(cuerpo, "quoted-printable");
  curl_mimepart* adjunto = c->mime_addpart(mime.get());
  c->mime_data(adjunto, m.adjunto.data(), m.adjunto.size());
  c->mime_filename(adjunto, m.nombreAdjunto.c_str());
  c->mime_type(adjunto, "application/octet-stream");
  c->mime_encoder(adjunto, "base64");
  opcion(curl.h, CURLOPT_MIMEPOST, mime.get());
  comunes(curl, m.cifrado, m.certificados, m.limite, parada);
  const CURLcode fin = c->easy_perform(curl.h);
  if (fin == CURLE_OK) return FinEnvio::aceptado;
  if (sinCifrado(fin)) return FinEnvio::sinCifrado;
  if (fin == CURLE_COULDNT_RESOLVE_HOST || fin == CURLE_URL_MALFORMAT || sinConexion(fin))
    return FinEnvio::fallaConexion;
  return FinEnvio::fallo;
}

}  // namespace zuk
