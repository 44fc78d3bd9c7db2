# Who publishes this copy of Pastorion: the package's maintainer and the
# upstream contact, the home page the package and its software-centre entry
# point to, and that entry's id (a reversed domain name the publisher holds).
# The values here are placeholders; a publisher sets all three before making a
# release, and scripts/release refuses them unless told --unofficial.
set(PASTORION_MAINTAINER "The Pastorion developers <pastorion@example.org>")
set(PASTORION_HOMEPAGE_URL "https://pastorion.example.org")
set(PASTORION_APP_ID "org.example.pastorion")
