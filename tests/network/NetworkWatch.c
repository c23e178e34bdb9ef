// Preloaded into a process under test: every attempt to reach a network (an internet socket, a connection to an
// internet address, a name lookup) is written to $QV_NETWORK_LOG and refused, as on a phone with no network.
// Local sockets (the display, the sound server) pass through.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>

static void Record(const char* call, int family) {
    const char* path = getenv("QV_NETWORK_LOG");
    if (!path || !*path) return;
    FILE* log = fopen(path, "a");
    if (!log) return;
    fprintf(log, "%s family %d\n", call, family);
    fclose(log);
}

static int IsInternet(int family) { return family == AF_INET || family == AF_INET6; }

int socket(int domain, int type, int protocol) {
    if (IsInternet(domain)) {
        Record("socket", domain);
        errno = ENETUNREACH;
        return -1;
    }
    int (*real)(int, int, int) = (int (*)(int, int, int))dlsym(RTLD_NEXT, "socket");
    return real(domain, type, protocol);
}

int connect(int fd, const struct sockaddr* address, socklen_t length) {
    if (address && IsInternet(address->sa_family)) {
        Record("connect", address->sa_family);
        errno = ENETUNREACH;
        return -1;
    }
    int (*real)(int, const struct sockaddr*, socklen_t) =
        (int (*)(int, const struct sockaddr*, socklen_t))dlsym(RTLD_NEXT, "connect");
    return real(fd, address, length);
}

int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints, struct addrinfo** result) {
    (void)node, (void)service, (void)hints, (void)result;
    Record("getaddrinfo", 0);
    return EAI_FAIL;
}

struct hostent* gethostbyname(const char* name) {
    (void)name;
    Record("gethostbyname", 0);
    h_errno = HOST_NOT_FOUND;
    return NULL;
}
