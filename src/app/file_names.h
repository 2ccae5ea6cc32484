#pragma once
// File names between Qt and the core: the core takes names as the file system's bytes.

#include <QFile>
#include <QString>
#include <string>

namespace qlr {

inline std::string LocalFileName(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

inline QString DisplayName(const std::string& name) {
  return QFile::decodeName(QByteArray::fromStdString(name));
}

}  // namespace qlr
