#!/usr/bin/env bash
# `cmake --install` into a temporary prefix, then checks each installed file as a distribution
# would: the desktop entry, the AppStream metainfo, the manual page, and that the metainfo's
# release and the manual page's options are the ones the program reports.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/bin/quillmark
desktop=$prefix/share/applications/quillmark.desktop
metainfo=$prefix/share/metainfo/app.quillmark.Quillmark.metainfo.xml
manual=$prefix/share/man/man1/quillmark.1
for file in "$program" "$desktop" "$metainfo" "$manual" "$prefix/share/icons/hicolor/scalable/apps/quillmark.svg"; do
    [ -e "$file" ] || fail "not installed: ${file#"$prefix"/}"
done

desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
validate=(appstreamcli validate --no-net)
# A build without a product site has no homepage to name: AppStream 1.0 warns of that (0.16 has no
# such check and refuses to hear of it), yet a software centre lists the program all the same.
appstream=$(appstreamcli --version | grep -oE '[0-9]+(\.[0-9]+)+' | head -n 1)
if ! grep -q '<url type="homepage">' "$metainfo" && [ "$(printf '1.0\n%s\n' "$appstream" | sort -V | head -n 1)" = 1.0 ]; then
    validate+=(--override=url-homepage-missing=info)
fi
"${validate[@]}" "$metainfo" || fail "the metainfo is not valid"
grep -q '<launchable type="desktop-id">quillmark.desktop</launchable>' "$metainfo" \
    || fail "the metainfo launches no installed desktop entry"

version=$("$program" --version | sed -n 's/^quillmark //p')
[ -n "$version" ] || fail "quillmark --version printed no version"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

warnings=$(groff -man -z -ww "$manual" 2>&1) || fail "groff could not read the manual page"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
grep -q "^\.TH QUILLMARK 1 .*\"Quillmark $version\"" "$manual" || fail "the manual page is not of version $version"
# every option of --help is in the manual, as groff writes a dash in it (\-)
for option in $("$program" --help | grep -oE '^ +(-h, )?--[a-z]+' | grep -oE -- '--[a-z]+'); do
    grep -qF -- "${option//-/\\-}" "$manual" || fail "the manual page does not describe $option"
done
echo "PASS"
