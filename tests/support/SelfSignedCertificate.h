/*
 * Lets the openssl program write a key and a certificate into a temporary folder, and loads both
 * into a configuration for a TLS server. The folder goes with the object, so the object must
 * outlive every use of the paths.
 */
#pragma once

#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>

#include <stdexcept>

/// A fresh certificate for 127.0.0.1 and localhost, which nobody trusts until told to.
class SelfSignedCertificate
{
public:
    SelfSignedCertificate()
    {
        QStringList arguments =
            QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -batch "
                    "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost")
                .split(' ');
        // Added after the split, so that a space in a path cannot break it in two.
        arguments << "-keyout" << KeyPath() << "-out" << Path();

        QProcess openssl;
        openssl.start("openssl", arguments);
        // The wait also fails if openssl could not be started.
        if (!openssl.waitForFinished() || openssl.exitCode() != 0)
            throw std::runtime_error("openssl made no certificate");
    }

    /// The certificate as a PEM file.
    QString Path() const { return _folder.filePath("certificate.pem"); }
    // Gives a null certificate if the file holds none.
    QSslCertificate Certificate() const { return QSslCertificate::fromPath(Path()).value(0); }

    QSslConfiguration ServerConfiguration() const
    {
        QFile key(KeyPath());
        key.open(QFile::ReadOnly);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(Certificate());
        // The algorithm must match the "-newkey ec" above, or the key comes out null.
        configuration.setPrivateKey(QSslKey(&key, QSsl::Ec));
        // Clients are not asked for a certificate of their own.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        return configuration;
    }

private:
    QString KeyPath() const { return _folder.filePath("key.pem"); }

    QTemporaryDir _folder;
};
