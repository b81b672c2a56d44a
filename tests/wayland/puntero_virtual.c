// SPDX-License-Identifier: GPL-3.0-or-later
// A pointer for a compositor that has none (a headless one): zwlr_virtual_pointer_v1,
// driven by lines on standard input, over a layout of W x H pixels given as arguments.
//   mueve X Y   the pointer to X, Y of the layout
//   pulsa       the left button down
//   suelta      the left button up
// Each line is answered "ok" once the compositor has handled it (a round trip), or
// "error" when it is not understood.
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct wl_seat* asiento;
static struct zwlr_virtual_pointer_manager_v1* gestor;

static void global(void* datos, struct wl_registry* registro, uint32_t nombre, const char* interfaz,
                   uint32_t version) {
  (void)datos;
  (void)version;
  if (strcmp(interfaz, wl_seat_interface.name) == 0 && !asiento) {
    asiento = wl_registry_bind(registro, nombre, &wl_seat_interface, 1);
  } else if (strcmp(interfaz, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    gestor = wl_registry_bind(registro, nombre, &zwlr_virtual_pointer_manager_v1_interface, 1);
  }
}

static void global_quitado(void* datos, struct wl_registry* registro, uint32_t nombre) {
  (void)datos;
  (void)registro;
  (void)nombre;
}

static const struct wl_registry_listener escucha = {global, global_quitado};

static uint32_t milisegundos(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "uso: %s ANCHO ALTO\n", argv[0]);
    return 2;
  }
  const uint32_t ancho = (uint32_t)atoi(argv[1]), alto = (uint32_t)atoi(argv[2]);
  struct wl_display* pantalla = wl_display_connect(NULL);
  if (!pantalla) {
    fprintf(stderr, "sin compositor\n");
    return 1;
  }
  struct wl_registry* registro = wl_display_get_registry(pantalla);
  wl_registry_add_listener(registro, &escucha, NULL);
  wl_display_roundtrip(pantalla);
  if (!gestor) {
    fprintf(stderr, "el compositor no ofrece zwlr_virtual_pointer_manager_v1\n");
    return 1;
  }
  struct zwlr_virtual_pointer_v1* puntero =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(gestor, asiento);
  wl_display_roundtrip(pantalla);

  char linea[128];
  while (fgets(linea, sizeof linea, stdin)) {
    unsigned x = 0, y = 0;
    int vale = 1;
    if (sscanf(linea, "mueve %u %u", &x, &y) == 2) {
      zwlr_virtual_pointer_v1_motion_absolute(puntero, milisegundos(), x, y, ancho, alto);
    } else if (strcmp(linea, "pulsa\n") == 0 || strcmp(linea, "suelta\n") == 0) {
      zwlr_virtual_pointer_v1_button(
          puntero, milisegundos(), BTN_LEFT,
          linea[0] == 'p' ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    } else {
      vale = 0;
    }
    if (vale) zwlr_virtual_pointer_v1_frame(puntero);
    if (wl_display_roundtrip(pantalla) < 0) return 1;
    printf("%s\n", vale ? "ok" : "error");
    fflush(stdout);
  }
  zwlr_virtual_pointer_v1_destroy(puntero);
  zwlr_virtual_pointer_manager_v1_destroy(gestor);
  wl_display_roundtrip(pantalla);
  wl_display_disconnect(pantalla);
  return 0;
}
