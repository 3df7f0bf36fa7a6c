// SPDX-License-Identifier: GPL-3.0-or-later
// A server on loopback that answers over TLS with head lines and never ends them. Its certificate is its own authority,
// made for these tests and valid until 2120.
#pragma once

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QUrl>

class TlsFlood : public QTcpServer {
  Q_OBJECT

 public:
  TlsFlood() { listen(QHostAddress::LocalHost); }

  static QSslCertificate Certificate() { return QSslCertificate(kCertificate); }
  QUrl Url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(serverPort())); }

  qint64 sent = 0;
  int ended = 0;

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(Certificate());
    socket->setPrivateKey(QSslKey(QByteArray(kKey), QSsl::Ec));
    connect(socket, &QSslSocket::readyRead, this, [this, socket]() {
      if (socket->readAll().startsWith("GET ")) Send(socket, "HTTP/1.1 200 OK\r\n");
    });
    connect(socket, &QSslSocket::encryptedBytesWritten, this,
            [this, socket]() { Send(socket, QByteArray("X-Line: words\r\n").repeated(4000)); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket]() {
      ++ended;
      socket->deleteLater();
    });
    socket->startServerEncryption();
  }

 private:
  void Send(QSslSocket* socket, const QByteArray& bytes) {
    if (sent == 0 || socket->encryptedBytesToWrite() == 0) sent += socket->write(bytes);
  }

  static constexpr const char* kCertificate =
      "-----BEGIN CERTIFICATE-----\n"
      "MIIBXDCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w\n"
      "LjEwIBcNMjAwMTAxMDAwMDAwWhgPMjEyMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM\n"
      "CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABMK+sX1mJYKbgoca\n"
      "u1xfEutSx/hDmYjhQ6/++LbAW5HLI/j7p+5rLyQ+7tVSVVLgAQ9J1I7GJ9Wsvstu\n"
      "TUBpFSWjQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV\n"
      "HQ4EFgQU7Pn4l6Pe9OKFJCzo1RqASqZXj20wCgYIKoZIzj0EAwIDSAAwRQIhANsB\n"
      "nngMCHuy1oK8bX8ZkyNgzajdt1VZnOUzyQPCmOlMAiAJ8jMDTr7byni3w8x2185Q\n"
      "8a9vJkeTY8ZvAP7RsGRepA==\n"
      "-----END CERTIFICATE-----\n";
  static constexpr const char* kKey =
      "-----BEGIN PRIVATE KEY-----\n"
      "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgU0QY3oOCI3hOr2/Q\n"
      "Sk0odUo7R6TMQrN1+brFGspKjv+hRANCAATCvrF9ZiWCm4KHGrtcXxLrUsf4Q5mI\n"
      "4UOv/vi2wFuRyyP4+6fuay8kPu7VUlVS4AEPSdSOxifVrL7Lbk1AaRUl\n"
      "-----END PRIVATE KEY-----\n";
};
