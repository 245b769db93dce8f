// placeholder until the scene builders land
