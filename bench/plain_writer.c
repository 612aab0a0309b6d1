/* The yardstick of mod_bench: the files a pack writes, written the plainest
 * way. It reads a list of files (one "SIZE PATH" line each, PATH relative,
 * '/' between folders, a folder's files together) and writes each under OUT:
 * its folders made, then created, one write, closed. THREADS threads take
 * the folders in turn. The bytes are a fixed pattern, not the sprites': the
 * file system's work does not depend on them.
 *
 * Usage: plain_writer LIST OUT THREADS */
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

struct file {
  long size;
  char *path;
};

struct folder {
  struct file *files;
  size_t count;
};

static struct folder *folders;
static size_t folder_count;
static int threads;
static const char *out;
static char *pattern;

static void fail(const char *what, const char *path) {
  fprintf(stderr, "plain_writer: %s %s: %s\n", what, path, strerror(errno));
  exit(1);
}

/* Makes every folder of path but its last part. */
static void make_folders(char *path) {
  for (char *slash = strchr(path + 1, '/'); slash; slash = strchr(slash + 1, '/')) {
    *slash = '\0';
    if (mkdir(path, 0755) != 0 && errno != EEXIST) fail("cannot make", path);
    *slash = '/';
  }
}

static void write_file(const char *path, long size) {
  int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) fail("cannot create", path);
  if (write(fd, pattern, (size_t)size) != size) fail("cannot write", path);
  if (close(fd) != 0) fail("cannot close", path);
}

static void *write_folders(void *arg) {
  char path[4096];
  for (size_t f = (size_t)(long)arg; f < folder_count; f += (size_t)threads) {
    for (size_t i = 0; i < folders[f].count; ++i) {
      snprintf(path, sizeof path, "%s/%s", out, folders[f].files[i].path);
      if (i == 0) make_folders(path);
      write_file(path, folders[f].files[i].size);
    }
  }
  return NULL;
}

static int same_folder(const char *a, const char *b) {
  const char *sa = strrchr(a, '/'), *sb = strrchr(b, '/');
  size_t la = sa ? (size_t)(sa - a) : 0, lb = sb ? (size_t)(sb - b) : 0;
  return la == lb && strncmp(a, b, la) == 0;
}

static void read_list(const char *list) {
  FILE *in = fopen(list, "r");
  if (!in) fail("cannot read", list);
  long size, largest = 1;
  char path[4096];
  size_t capacity = 0;
  struct file *last = NULL;
  while (fscanf(in, "%ld %4095[^\n]\n", &size, path) == 2) {
    if (!last || !same_folder(last->path, path)) {
      folders = realloc(folders, ++folder_count * sizeof *folders);
      folders[folder_count - 1] = (struct folder){NULL, 0};
      capacity = 0;
    }
    struct folder *f = &folders[folder_count - 1];
    if (f->count == capacity) {
      capacity = capacity ? 2 * capacity : 64;
      f->files = realloc(f->files, capacity * sizeof *f->files);
    }
    last = &f->files[f->count++];
    *last = (struct file){size, strdup(path)};
    if (size > largest) largest = size;
  }
  fclose(in);
  pattern = malloc((size_t)largest);
  for (long i = 0; i < largest; ++i) pattern[i] = (char)(i * 31);
}

int main(int argc, char **argv) {
  if (argc != 4 || (threads = atoi(argv[3])) < 1) {
    fprintf(stderr, "usage: plain_writer LIST OUT THREADS\n");
    return 2;
  }
  out = argv[2];
  read_list(argv[1]);
  if (mkdir(out, 0755) != 0 && errno != EEXIST) fail("cannot make", out);
  pthread_t workers[64];
  if (threads > 64) threads = 64;
  for (long t = 1; t < threads; ++t) pthread_create(&workers[t], NULL, write_folders, (void *)t);
  write_folders((void *)0);
  for (long t = 1; t < threads; ++t) pthread_join(workers[t], NULL);
  return 0;
}
