// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's test window (objectName "TFormmotor", caption "Formmotor"), for the
// author of the pattern file: a line typed here goes straight to the engine, and beside
// the memo of typed lines stands the trace of every engine call of the session (the
// step of the cascade that answered and its detail), so the author sees why the persona
// answered as it did.
//
//   Edit1 + "Ok"/Enter -> Memo1 += line -> TFormmotor::Motor(line, "") -> escribecad
//   every engine call  -> trazas += (paso, detalle), the last kMaxTrazas kept
//   "Cod" / "Decod"    -> bot.qzml from botnc.qzml / botnc.qzml from bot.qzml
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QWidget>

#include "services/nucleo.h"

namespace zuk {

class VentanaMotor : public QWidget {
  Q_OBJECT
 public:
  // The core must outlive the window; the window follows its traces from now on.
  explicit VentanaMotor(Nucleo& nucleo, QWidget* padre = nullptr);
  // The trace keeps this many calls, the latest: a long session does not grow it.
  static constexpr int kMaxTrazas = 1000;
  ~VentanaMotor() override;

  // "Ok" and Enter in Edit1.
  void Button1Click();
  // "Cod": writes bot.qzml from botnc.qzml in the pattern directory.
  void Button3Click();
  // "Decod": writes botnc.qzml from bot.qzml.
  void Button2Click();

 signals:
  // A failure for the top-level error report (a Spanish sentence).
  void error(const QString& mensaje);

 private:
  void anadeTraza(const Traza& traza);

  Nucleo& nucleo_;
  QLineEdit* Edit1_;
  QPlainTextEdit* Memo1_;
  QTableWidget* trazas_;
  int suscripcion_;
};

}  // namespace zuk
