// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/red/transporte_red.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "shell/red/biblioteca_curl.h"
#include "shell/red/correo_curl.h"

namespace zuk {
namespace {

// One HTTP exchange on a socket of the UI thread. Exactly one of alCerrar and alError
// ends it; the owner may drop the handle inside any callback.
class ConexionQt : public ConexionHttp {
 public:
  ConexionQt(PeticionHttp peticion, OyenteHttp oyente)
      : bytes_(std::move(peticion.bytes)), oyente_(std::move(oyente)) {
    QObject::connect(socket_, &QTcpSocket::connected, socket_,
                     [this] { socket_->write(bytes_.data(), static_cast<qint64>(bytes_.size())); });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] {
      const std::string datos = socket_->readAll().toStdString();
      auto alLeer = oyente_.alLeer;
      if (!datos.empty()) avisa([&] { alLeer(datos); });
    });
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] { termina(false); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_,
                     [this](QAbstractSocket::SocketError e) {
                       // A peer that closes after its answer is the normal end.
                       if (e != QAbstractSocket::RemoteHostClosedError) termina(true);
                     });
    reloj_->setSingleShot(true);
    QObject::connect(reloj_, &QTimer::timeout, socket_, [this] { termina(true); });
    reloj_->start(peticion.limite);
    // From the event loop: the start-up's request (the update notice) then costs the
    // window nothing on its way up; the answer is asynchronous all the same.
    QTimer::singleShot(0, socket_,
                       [this, servidor = QString::fromStdString(peticion.servidor),
                        puerto = peticion.puerto] { socket_->connectToHost(servidor, puerto); });
  }
  // Dropped inside one of its own signals, the socket goes once that has returned;
  // otherwise at once.
  ~ConexionQt() override {
    *vivo_ = false;
    socket_->disconnect();
    reloj_->disconnect();
    reloj_->stop();
    socket_->abort();
    if (enSenal_) {
      socket_->deleteLater();
    } else {
      delete socket_;
    }
  }

 private:
  // Calls the owner, who may drop the handle meanwhile: nothing of this is touched after.
  template <typename Llamada>
  void avisa(const Llamada& llamada) {
    const auto vivo = vivo_;
    enSenal_ = true;
    llamada();
    if (*vivo) enSenal_ = false;
  }

  void termina(bool error) {
    if (terminada_) return;
    terminada_ = true;
    reloj_->stop();
    // What is still buffered belongs to the answer.
    const std::string resto = socket_->readAll().toStdString();
    auto oyente = oyente_;
    const auto vivo = vivo_;
    if (!resto.empty()) avisa([&] { oyente.alLeer(resto); });
    if (!*vivo) return;
    avisa([&] { error ? oyente.alError() : oyente.alCerrar(); });
  }

  QTcpSocket* socket_ = new QTcpSocket;
  QTimer* reloj_ = new QTimer(socket_);
  std::string bytes_;
  OyenteHttp oyente_;
  bool terminada_ = false;
  bool enSenal_ = false;  // the owner is being called from one of the socket's signals
  std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

}  // namespace

TransporteRed::TransporteRed(PlataformaServicios& entregas) : entregas_(entregas) {}

TransporteRed::~TransporteRed() {
  parada_ = true;
  for (auto& t : trabajos_) t.hilo.join();
  if (curlIniciado_) bibliotecaCurl()->global_cleanup();
}

void TransporteRed::lanza(std::function<void()> tarea) {
  if (!curlIniciado_) {
    const BibliotecaCurl* curl = bibliotecaCurl();
    curlIniciado_ = curl && curl->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  }
  trabajos_.remove_if([](Trabajo& t) {
    if (!t.hecho) return false;
    t.hilo.join();
    return true;
  });
  Trabajo& t = trabajos_.emplace_back();
  t.hilo = std::thread([&t, tarea = std::move(tarea)] {
    tarea();
    t.hecho = true;
  });
}

void TransporteRed::compruebaPop(PeticionPop cuenta, std::function<void(ResultadoPop)> alTerminar) {
  lanza([this, cuenta = std::move(cuenta), alTerminar = std::move(alTerminar)]() mutable {
    const ResultadoPop r = compruebaPopCurl(cuenta, parada_);
    if (!parada_) entregas_.entrega([alTerminar = std::move(alTerminar), r] { alTerminar(r); });
  });
}

void TransporteRed::envia(CorreoSaliente correo, std::function<void(FinEnvio)> alTerminar) {
  lanza([this, correo = std::move(correo), alTerminar = std::move(alTerminar)]() mutable {
    const FinEnvio fin = enviaCurl(correo, parada_);
    if (!parada_) entregas_.entrega([alTerminar = std::move(alTerminar), fin] { alTerminar(fin); });
  });
}

std::unique_ptr<ConexionHttp> TransporteRed::pide(PeticionHttp peticion, OyenteHttp oyente) {
  return std::make_unique<ConexionQt>(std::move(peticion), std::move(oyente));
}

}  // namespace zuk
