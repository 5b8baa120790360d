#!/usr/bin/env bash
# Makes, once, the TLS files of the demo deployment in a folder of the build
# tree (never in the repository):
#
#   ca.crt       the demo certificate authority, which the client build takes
#                as its trust anchor (cmake -DCLIENT_CA_CERTIFICATE=.../ca.crt)
#   server.crt   the demo lobby server's certificate for 127.0.0.1, signed by it
#   server.key   its private key (mode 600)
#
#   scripts/demo-tls.sh FOLDER
#
# The authority's own key is deleted once the server certificate is signed;
# a folder missing any of the three files is made anew.
set -euo pipefail
folder=${1:?usage: $0 FOLDER}
if [ -s "$folder/ca.crt" ] && [ -s "$folder/server.crt" ] && [ -s "$folder/server.key" ]; then
    exit 0
fi
mkdir -p "$folder"
work=$(mktemp -d "$folder/.make.XXXXXX")
trap 'rm -rf "$work"' EXIT
umask 077

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 825 \
    -subj "/O=Kestrav demo/CN=Kestrav demo lobby CA" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -keyout "$work/ca.key" -out "$work/ca.crt" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -sha256 -subj "/O=Kestrav demo/CN=127.0.0.1" \
    -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
cat > "$work/server.ext" <<'EXT'
basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=serverAuth
subjectAltName=IP:127.0.0.1,DNS:localhost
EXT
openssl x509 -req -sha256 -days 825 -in "$work/server.csr" -CA "$work/ca.crt" -CAkey "$work/ca.key" \
    -CAcreateserial -extfile "$work/server.ext" -out "$work/server.crt" 2>/dev/null

chmod 644 "$work/ca.crt" "$work/server.crt"
chmod 600 "$work/server.key"
mv -f "$work/ca.crt" "$work/server.crt" "$work/server.key" "$folder/"
echo "demo TLS files made in $folder"
