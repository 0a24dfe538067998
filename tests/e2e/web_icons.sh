# The web page's install icons are the game's own drawing (`stunthaul icon SIZE FILE`): at 192 and
# 512 pixels square, the first truck's paint fills a good part of the middle; a size outside 16 to
# 4096 is refused. app/web/icons holds the pictures it drew.
source "$(dirname "$0")/lib.sh"

for size in 192 512; do
  run_game icon "$size" "$WORK/icon-$size.png"
  expect_status 0
  python3 - "$WORK/icon-$size.png" "$size" <<'PY' || fail "icon $size is not the truck's picture"
import struct, sys, zlib
path, size = sys.argv[1], int(sys.argv[2])
data = open(path, 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
width, height, depth, colour = struct.unpack('>IIBB', data[16:26])
assert (width, height) == (size, size), f'{width}x{height}'
assert depth == 8 and colour in (2, 6), f'depth {depth}, colour type {colour}'
chunks, at = b'', 8
while at < len(data):
    length, kind = struct.unpack('>I4s', data[at:at + 8])
    if kind == b'IDAT': chunks += data[at + 8:at + 8 + length]
    at += 12 + length
raw, channels = zlib.decompress(chunks), 4 if colour == 6 else 3
def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c
stride, rows, previous = width * channels, [], bytearray(width * channels)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        a = line[x - channels] if x >= channels else 0
        b = previous[x]
        c = previous[x - channels] if x >= channels else 0
        line[x] = (line[x] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 255
    rows.append(line)
    previous = line
yellow = sum(1 for y in range(size // 4, 3 * size // 4) for x in range(size // 4, 3 * size // 4)
             if rows[y][x * channels] > 180 and rows[y][x * channels + 1] > 140 and rows[y][x * channels + 2] < 90)
assert yellow > (size // 2) ** 2 // 8, f'the truck\'s paint covers {yellow} pixels of the middle'
PY
done

run_game icon 8 "$WORK/tiny.png"
expect_status 1
