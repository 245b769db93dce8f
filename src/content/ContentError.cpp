// placeholder until the content loaders land
