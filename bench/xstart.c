/* Start-up and hand-overs timed from outside the programs, as a person sees them: an X client
 * that starts each subject itself and watches the screen.
 *
 *   bench_xstart startup  FRAMEBUFFER DIR ROUNDS BARE PROGRAM...
 *   bench_xstart handover FRAMEBUFFER DIR ROUNDS PROGRAM:INPUT...
 *
 * FRAMEBUFFER is the screen's frame buffer file of an Xvfb started with -fbdir (what a monitor
 * shows; the server draws every window into it before it reports the damage). DIR is the
 * programs' folder the subjects run in. Every subject is started the same way: forked from this
 * client, which holds its connection to the display all the time (so the server never resets
 * between subjects), with FW_REPORT_FIRST_PAINT=1 in its environment.
 *
 * For each start it reports
 *   map    the first MapNotify of a top-level window of the new process (_NET_WM_PID),
 *   paint  the first damage after the map (DAMAGE on the root window, every drawn rectangle
 *          reported in order) that touches the window and after which the pixels of its
 *          rectangle differ from the empty screen,
 *   stamp  the in-process "first-paint" time, printed by the subject on stderr (from its own
 *          start, so it leaves out exec and the dynamic loader),
 *   peak   VmHWM of /proc/PID/status one second after the map,
 * all times in milliseconds from the fork. The pointer is hidden while this client runs: its
 * image is drawn into the frame buffer, and the image a window sets on mapping would otherwise
 * count as that window's first pixels. Then the subject is ended (SIGTERM) and its window
 * waited for to go, so the next one starts on an empty screen.
 *
 * startup: one warm-up round is not counted; in each counted round every program runs paired
 * with the bare window, in alternating order (bare first in even rounds, program first in odd
 * ones), and the pair's ratio of paint times is that round's figure. The table gives median
 * and minimum, the median ratio with its spread (min-max), the in-process stamps and the
 * largest peak memory.
 *
 * handover: PROGRAM:INPUT with INPUT key=KEYSYM, click=X,Y (inside the program's first window)
 * or type=TEXT, or several of those joined by '+' (all but the last sent first, half a second
 * apart). Once the first window has painted and a second has passed, the input is sent with
 * XTest; the time is from the input to the first damage after which a newly mapped window of the
 * process differs from the screen as it was just before the input. One warm-up run is not
 * counted.
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/XTest.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define TIMEOUT_MS 20000.0

static Display* dpy;
static Window root;
static int damageEvent;
static Damage damage;
static Atom wmPid;

static const unsigned char* fb; /* pixels of the mapped frame buffer file */
static int fbWidth, fbHeight, fbStride, fbBytesPerPixel;
static unsigned char* snapshot; /* the screen to compare with */

static double nowMs(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static uint32_t be32(const unsigned char* p) {
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

/* The frame buffer file is an XWD image: a header of big-endian words, a colour table, then
 * the pixels. */
static int mapFrameBuffer(const char* path) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) return 0;
  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_size < 100) return 0;
  const unsigned char* m = mmap(NULL, st.st_size, PROT_READ, MAP_SHARED, fd, 0);
  close(fd);
  if (m == MAP_FAILED) return 0;
  const uint32_t headerSize = be32(m), bitsPerPixel = be32(m + 11 * 4);
  fbWidth = be32(m + 4 * 4);
  fbHeight = be32(m + 5 * 4);
  fbStride = be32(m + 12 * 4);
  fbBytesPerPixel = bitsPerPixel / 8;
  const uint32_t colours = be32(m + 19 * 4);
  const size_t offset = headerSize + colours * 12;
  if (offset + (size_t)fbStride * fbHeight > (size_t)st.st_size || fbBytesPerPixel < 1) return 0;
  fb = m + offset;
  snapshot = malloc((size_t)fbStride * fbHeight);
  return snapshot != NULL;
}

static void takeSnapshot(void) {
  XSync(dpy, False);
  memcpy(snapshot, fb, (size_t)fbStride * fbHeight);
}

typedef struct {
  int x, y, w, h;
} Rect;

static Rect clip(Rect r) {
  if (r.x < 0) {
    r.w += r.x;
    r.x = 0;
  }
  if (r.y < 0) {
    r.h += r.y;
    r.y = 0;
  }
  if (r.x + r.w > fbWidth) r.w = fbWidth - r.x;
  if (r.y + r.h > fbHeight) r.h = fbHeight - r.y;
  if (r.w < 0) r.w = 0;
  if (r.h < 0) r.h = 0;
  return r;
}

/* True when any pixel of the rectangle differs from the snapshot. */
static int differs(Rect r) {
  r = clip(r);
  for (int y = r.y; y < r.y + r.h; ++y) {
    const size_t at = (size_t)y * fbStride + (size_t)r.x * fbBytesPerPixel;
    if (memcmp(fb + at, snapshot + at, (size_t)r.w * fbBytesPerPixel) != 0) return 1;
  }
  return 0;
}

static int intersects(Rect a, const XRectangle* b) {
  return a.x < b->x + b->width && b->x < a.x + a.w && a.y < b->y + b->height && b->y < a.y + a.h;
}

static long windowPid(Window w) {
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = NULL;
  long pid = -1;
  if (XGetWindowProperty(dpy, w, wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) ==
          Success &&
      data && n == 1 && format == 32)
    pid = *(long*)data;
  if (data) XFree(data);
  return pid;
}

static int ignoreErrors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

/* What one start of a subject showed. */
typedef struct {
  pid_t pid;
  int err;         /* stderr of the subject */
  double t0;       /* the fork */
  Window window;   /* the first top-level window it mapped (0: none yet) */
  Window previous; /* a window mapped before (hand-overs: the first window) */
  Rect rect;
  double map, paint, stamp;
  double damaged; /* the first damage touching the window after its map */
  char out[8192];
  size_t outLen;
} Run;

static void readOutput(Run* r) {
  for (;;) {
    if (r->outLen + 1 >= sizeof r->out) r->outLen = 0; /* only the start matters */
    const ssize_t n = read(r->err, r->out + r->outLen, sizeof r->out - 1 - r->outLen);
    if (n <= 0) break;
    r->outLen += n;
    r->out[r->outLen] = 0;
  }
  if (r->stamp < 0) {
    const char* s = strstr(r->out, "first-paint ");
    if (s && strchr(s, '\n')) r->stamp = atof(s + 12);
  }
}

static void handleEvent(Run* r, XEvent* e) {
  if (e->type == MapNotify && e->xmap.event == root && !e->xmap.override_redirect && !r->window &&
      e->xmap.window != r->previous && windowPid(e->xmap.window) == r->pid) {
    r->map = nowMs() - r->t0;
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, e->xmap.window, &a)) return;
    r->window = e->xmap.window;
    r->rect = (Rect){a.x, a.y, a.width, a.height};
  } else if (e->type == damageEvent + XDamageNotify) {
    /* Every drawing is reported in the order it happened, so only what is drawn after the map
     * counts: pixels that changed before it (a text cursor blinking in a hand-over's first
     * window) are nobody's first frame. */
    const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)e;
    if (r->window && r->paint < 0 && intersects(r->rect, &d->area)) {
      if (r->damaged < 0) r->damaged = nowMs() - r->t0;
      if (differs(r->rect)) r->paint = nowMs() - r->t0;
    }
  }
}

/* Waits for X events and the subject's output until `done` or the deadline (ms since the
 * fork); false on the deadline. */
static int pump(Run* r, int (*done)(const Run*), double deadline) {
  const int xfd = ConnectionNumber(dpy);
  while (!done(r)) {
    while (XPending(dpy)) {
      XEvent e;
      XNextEvent(dpy, &e);
      handleEvent(r, &e);
      if (done(r)) return 1;
    }
    const double left = deadline - (nowMs() - r->t0);
    if (left <= 0) return 0;
    struct pollfd p[2] = {{xfd, POLLIN, 0}, {r->err, POLLIN, 0}};
    poll(p, r->err >= 0 ? 2 : 1, (int)left + 1);
    if (r->err >= 0 && (p[1].revents & (POLLIN | POLLHUP))) readOutput(r);
  }
  return 1;
}

static int painted(const Run* r) { return r->paint >= 0; }
static int never(const Run* r) {
  (void)r;
  return 0;
}

static void start(Run* r, const char* dir, const char* exe) {
  memset(r, 0, sizeof *r);
  r->map = r->paint = r->stamp = r->damaged = -1;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) exit(2);
  XSync(dpy, False);
  r->t0 = nowMs();
  r->pid = fork();
  if (r->pid == 0) {
    dup2(fds[1], 2);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    if (chdir(dir) != 0) _exit(126);
    setenv("FW_REPORT_FIRST_PAINT", "1", 1);
    execl(exe, exe, (char*)NULL);
    _exit(127);
  }
  close(fds[1]);
  r->err = fds[0];
  fcntl(r->err, F_SETFL, O_NONBLOCK);
}

static double peakMb(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  double kb = -1;
  while (f && fgets(line, sizeof line, f))
    if (strncmp(line, "VmHWM:", 6) == 0) kb = atof(line + 6);
  if (f) fclose(f);
  return kb / 1024;
}

static int gone(Window w) {
  XWindowAttributes a;
  XSync(dpy, False);
  return !XGetWindowAttributes(dpy, w, &a) || a.map_state == IsUnmapped;
}

/* Ends the subject and waits for its windows to leave the screen. */
static void finish(Run* r) {
  kill(r->pid, SIGTERM);
  int status;
  waitpid(r->pid, &status, 0);
  close(r->err);
  const double until = nowMs() + 5000;
  while ((r->window && !gone(r->window)) || (r->previous && !gone(r->previous))) {
    if (nowMs() > until) break;
    usleep(2000);
  }
  /* Events of the ended subject are not the next one's. */
  XSync(dpy, False);
  while (XPending(dpy)) {
    XEvent e;
    XNextEvent(dpy, &e);
  }
  XDamageSubtract(dpy, damage, None, None);
}

typedef struct {
  double map, paint, stamp, peak;
  int ok;
} Sample;

static Sample measureStart(const char* dir, const char* exe) {
  Sample s = {0, 0, 0, 0, 0};
  Run r;
  takeSnapshot();
  start(&r, dir, exe);
  if (pump(&r, painted, TIMEOUT_MS)) {
    pump(&r, never, r.map + 1000);
    s.peak = peakMb(r.pid);
    s.map = r.map;
    s.paint = r.paint;
    s.stamp = r.stamp;
    s.ok = 1;
  } else {
    readOutput(&r);
    fprintf(stderr, "%s: no painted window in %.0f s; its output:\n%s\n", exe, TIMEOUT_MS / 1000, r.out);
  }
  finish(&r);
  return s;
}

/* A program of the folder, or a path. */
static void programPath(char* exe, size_t size, const char* dir, const char* program) {
  if (strchr(program, '/')) snprintf(exe, size, "%s", program);
  else snprintf(exe, size, "%s/%s", dir, program);
}

static int byValue(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return x < y ? -1 : x > y;
}

static double median(double* v, int n) {
  if (n == 0) return 0;
  qsort(v, n, sizeof *v, byValue);
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

static double minimum(const double* v, int n) {
  double m = n ? v[0] : 0;
  for (int i = 1; i < n; ++i) m = v[i] < m ? v[i] : m;
  return m;
}

static double maximum(const double* v, int n) {
  double m = n ? v[0] : 0;
  for (int i = 1; i < n; ++i) m = v[i] > m ? v[i] : m;
  return m;
}

typedef struct {
  const char* name;
  double *map, *paint, *stamp, *ratio;
  double peak;
  int n;
} Figures;

static Figures figures(const char* name, int rounds) {
  Figures f = {name,
               calloc(rounds, sizeof(double)),
               calloc(rounds, sizeof(double)),
               calloc(rounds, sizeof(double)),
               calloc(rounds, sizeof(double)),
               0,
               0};
  return f;
}

static void add(Figures* f, Sample s, double ratio) {
  f->map[f->n] = s.map;
  f->paint[f->n] = s.paint;
  f->stamp[f->n] = s.stamp;
  f->ratio[f->n] = ratio;
  if (s.peak > f->peak) f->peak = s.peak;
  ++f->n;
}

static void printRow(Figures* f, int bare) {
  if (!f->n) {
    printf("| %s | failed | | | | | | |\n", f->name);
    return;
  }
  const double minPaint = minimum(f->paint, f->n);
  const double lo = minimum(f->ratio, f->n), hi = maximum(f->ratio, f->n);
  printf("| %s | %.1f | %.1f | %.1f | ", f->name, median(f->map, f->n), median(f->paint, f->n), minPaint);
  if (bare) printf("1 | ");
  else printf("%.2f (%.2f-%.2f) | ", median(f->ratio, f->n), lo, hi);
  printf("%.1f | %.1f |\n", median(f->stamp, f->n), f->peak);
}

static int runStartup(const char* dir, int rounds, const char* bare, char** programs, int count) {
  Figures bareFig = figures("bare window", rounds * count);
  Figures* fig = calloc(count, sizeof(Figures));
  for (int i = 0; i < count; ++i) fig[i] = figures(programs[i], rounds);
  char exe[4096];
  int ok = 1;
  for (int round = 0; round <= rounds; ++round) {
    for (int i = 0; i < count; ++i) {
      programPath(exe, sizeof exe, dir, programs[i]);
      Sample b, s;
      if (round % 2 == 0) {
        b = measureStart(dir, bare);
        s = measureStart(dir, exe);
      } else {
        s = measureStart(dir, exe);
        b = measureStart(dir, bare);
      }
      if (!b.ok || !s.ok) {
        ok = 0;
        continue;
      }
      if (round == 0) continue; /* warm-up */
      add(&fig[i], s, s.paint / b.paint);
      add(&bareFig, b, 1);
    }
  }
  printf(
      "start-up seen from outside, %d rounds paired with the bare window in alternating order\n"
      "(ms from the fork; paint = first damage after which the window's pixels differ from the\n"
      "empty screen; in-process = the program's own first-paint stamp; peak = VmHWM 1 s after\n"
      "the map; goal: ratio <= 1.3, peak <= 42 MB)\n",
      rounds);
  printf(
      "| program | map ms | paint ms, median | paint ms, min | paint ratio to bare, median (min-max) "
      "| in-process ms | peak MB |\n|---|---|---|---|---|---|---|\n");
  printRow(&bareFig, 1);
  for (int i = 0; i < count; ++i) printRow(&fig[i], 0);
  fflush(stdout);
  return ok;
}

static int pressKey(KeySym sym) {
  const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
  if (!code) return 0;
  const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
  /* Capitals and shifted signs need Shift held. */
  const int shifted = XkbKeycodeToKeysym(dpy, code, 0, 0) != sym;
  if (shifted) XTestFakeKeyEvent(dpy, shift, True, CurrentTime);
  XTestFakeKeyEvent(dpy, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy, code, False, CurrentTime);
  if (shifted) XTestFakeKeyEvent(dpy, shift, False, CurrentTime);
  return 1;
}

/* Sends one input step to the subject's window: key=KEYSYM, click=X,Y (inside the window) or
 * type=TEXT (its letters as keys). */
static int sendInput(const Run* r, const char* step, size_t len) {
  char text[256];
  if (len >= sizeof text) return 0;
  memcpy(text, step, len);
  text[len] = 0;
  if (strncmp(text, "key=", 4) == 0) {
    if (!pressKey(XStringToKeysym(text + 4))) return 0;
  } else if (strncmp(text, "type=", 5) == 0) {
    for (const char* c = text + 5; *c; ++c)
      if (!pressKey((KeySym)(unsigned char)*c)) return 0;
  } else if (strncmp(text, "click=", 6) == 0) {
    int x, y;
    if (sscanf(text + 6, "%d,%d", &x, &y) != 2) return 0;
    XTestFakeMotionEvent(dpy, -1, r->rect.x + x, r->rect.y + y, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
  } else {
    return 0;
  }
  XFlush(dpy);
  return 1;
}

/* INPUT is steps joined by '+': all but the last are sent first, half a second apart (typing a
 * name); the last is the timed hand-over. */
static double measureHandOver(const char* dir, const char* exe, const char* input) {
  Run r;
  double ms = -1;
  takeSnapshot();
  start(&r, dir, exe);
  if (!pump(&r, painted, TIMEOUT_MS)) {
    readOutput(&r);
    fprintf(stderr, "%s: no painted window; its output:\n%s\n", exe, r.out);
    finish(&r);
    return -1;
  }
  /* Keys go to the window under the pointer as well as to the focus. */
  XTestFakeMotionEvent(dpy, -1, r.rect.x + r.rect.w / 2, r.rect.y + r.rect.h / 2, CurrentTime);
  XSetInputFocus(dpy, r.window, RevertToPointerRoot, CurrentTime);
  XSync(dpy, False);
  pump(&r, never, r.paint + 1000);
  const char* last = strrchr(input, '+');
  last = last ? last + 1 : input;
  for (const char* step = input; step < last;) {
    const char* end = strchr(step, '+');
    if (!sendInput(&r, step, end - step)) fprintf(stderr, "cannot send %.*s\n", (int)(end - step), step);
    pump(&r, never, nowMs() - r.t0 + 500);
    step = end + 1;
  }
  /* The hand-over: the next window is timed from the input. */
  takeSnapshot();
  r.previous = r.window;
  r.window = 0;
  r.paint = r.damaged = -1;
  const double sent = nowMs();
  if (!sendInput(&r, last, strlen(last))) {
    fprintf(stderr, "cannot send %s\n", last);
  } else if (pump(&r, painted, sent - r.t0 + TIMEOUT_MS)) {
    ms = r.paint - (sent - r.t0);
    if (getenv("BENCH_VERBOSE")) {
      char* title = NULL;
      XFetchName(dpy, r.window, &title);
      fprintf(stderr, "%s: \"%s\" mapped %.1f, first damage %.1f, painted %.1f ms after the input\n", exe,
              title ? title : "", r.map - (sent - r.t0), r.damaged - (sent - r.t0), ms);
      if (title) XFree(title);
    }
  } else {
    fprintf(stderr, "%s: no new window painted after %s\n", exe, input);
  }
  finish(&r);
  return ms;
}

static int runHandOvers(const char* dir, int rounds, char** specs, int count) {
  int ok = 1;
  printf(
      "hand-overs seen from outside, %d runs each (ms from the XTest input to the first damage\n"
      "after which the newly mapped window differs from the screen before the input)\n",
      rounds);
  printf("| program | input | median ms | min ms | max ms |\n|---|---|---|---|---|\n");
  for (int i = 0; i < count; ++i) {
    char program[256];
    const char* colon = strchr(specs[i], ':');
    if (!colon || colon - specs[i] >= (long)sizeof program) {
      fprintf(stderr, "not PROGRAM:INPUT: %s\n", specs[i]);
      return 0;
    }
    memcpy(program, specs[i], colon - specs[i]);
    program[colon - specs[i]] = 0;
    char exe[4096];
    programPath(exe, sizeof exe, dir, program);
    double* ms = calloc(rounds, sizeof(double));
    int n = 0;
    for (int round = 0; round <= rounds; ++round) {
      const double t = measureHandOver(dir, exe, colon + 1);
      if (t < 0) {
        ok = 0;
        continue;
      }
      if (round > 0) ms[n++] = t;
    }
    if (n) {
      const double lo = minimum(ms, n), hi = maximum(ms, n);
      printf("| %s | %s | %.1f | %.1f | %.1f |\n", program, colon + 1, median(ms, n), lo, hi);
    } else {
      printf("| %s | %s | failed | | |\n", program, colon + 1);
    }
    fflush(stdout);
    free(ms);
  }
  return ok;
}

int main(int argc, char** argv) {
  if (argc < 6 || (strcmp(argv[1], "startup") && strcmp(argv[1], "handover"))) {
    fprintf(stderr,
            "usage: bench_xstart startup FRAMEBUFFER DIR ROUNDS BARE PROGRAM...\n"
            "       bench_xstart handover FRAMEBUFFER DIR ROUNDS PROGRAM:INPUT...\n");
    return 2;
  }
  dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  root = DefaultRootWindow(dpy);
  int damageError, fixesEvent, fixesError, xtest[4];
  if (!XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
      !XFixesQueryExtension(dpy, &fixesEvent, &fixesError) ||
      !XTestQueryExtension(dpy, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
    fprintf(stderr, "the X server lacks DAMAGE, XFIXES or XTEST\n");
    return 2;
  }
  int major = 4, minor = 0;
  XFixesQueryVersion(dpy, &major, &minor);
  /* The pointer's image is drawn into the frame buffer: a window mapped under it changes it (a
   * few hundred pixels), which is no pixel of the window's own. Hidden while this client is
   * connected. */
  if (major < 4) {
    fprintf(stderr, "the X server's XFIXES cannot hide the pointer (version 4 needed)\n");
    return 2;
  }
  XFixesHideCursor(dpy, root);
  major = 1, minor = 1;
  XDamageQueryVersion(dpy, &major, &minor);
  if (!mapFrameBuffer(argv[2])) {
    fprintf(stderr, "cannot read the frame buffer %s (Xvfb -fbdir)\n", argv[2]);
    return 2;
  }
  wmPid = XInternAtom(dpy, "_NET_WM_PID", False);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  damage = XDamageCreate(dpy, root, XDamageReportRawRectangles);
  signal(SIGPIPE, SIG_IGN);
  const char* dir = argv[3];
  const int rounds = atoi(argv[4]) > 0 ? atoi(argv[4]) : 15;
  int ok;
  if (strcmp(argv[1], "startup") == 0) {
    if (argc < 7) return 2;
    ok = runStartup(dir, rounds, argv[5], argv + 6, argc - 6);
  } else {
    ok = runHandOvers(dir, rounds, argv + 5, argc - 5);
  }
  XCloseDisplay(dpy);
  return ok ? 0 : 1;
}
