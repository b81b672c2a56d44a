// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transport of both front ends: the mail operations on libcurl, each on a worker
// thread of its own, and the HTTP exchanges on non-blocking QTcpSockets of the UI
// thread's event loop. Every outcome reaches the services on the UI thread.
//
//   compruebaPop / envia -> worker: compruebaPopCurl / enviaCurl -> entrega -> callback
//   pide -> QTcpSocket events -> OyenteHttp, on the UI thread
#include <atomic>
#include <list>
#include <thread>

#include "services/plataforma_servicios.h"
#include "services/transporte.h"

namespace zuk {

class TransporteRed : public Transporte {
 public:
  // entregas carries the workers' outcomes to the UI thread; it outlives this.
  explicit TransporteRed(PlataformaServicios& entregas);
  // Stops the workers still running (their transfers are aborted) and waits for them.
  ~TransporteRed() override;
  TransporteRed(const TransporteRed&) = delete;
  TransporteRed& operator=(const TransporteRed&) = delete;

  void compruebaPop(PeticionPop cuenta, std::function<void(ResultadoPop)> alTerminar) override;
  void envia(CorreoSaliente correo, std::function<void(FinEnvio)> alTerminar) override;
  std::unique_ptr<ConexionHttp> pide(PeticionHttp peticion, OyenteHttp oyente) override;

 private:
  struct Trabajo {
    std::thread hilo;
    std::atomic<bool> hecho{false};
  };
  void lanza(std::function<void()> tarea);

  PlataformaServicios& entregas_;
  // libcurl (and the TLS library under it) is set up with the first mail operation,
  // on the calling thread before any worker starts: a session that never reads or
  // sends mail never pays for that set-up.
  bool curlIniciado_ = false;
  std::atomic<bool> parada_{false};
  std::list<Trabajo> trabajos_;
};

}  // namespace zuk
