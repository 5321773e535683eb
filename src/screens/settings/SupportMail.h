#pragma once

#include <QUrl>

/// The link that starts a mail to the support address, with what support needs to know about this installation.
QUrl SupportMailLink();
